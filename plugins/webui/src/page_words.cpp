/*
 * Holds the page wording for thirty languages in one fixed table and picks a row for a language
 * string such as an Accept-Language header value. wordsIn reduces the string to its first tag with
 * leadingTag. It compares that tag against each row's language with sameIgnoringCase, then
 * shortens the tag one subtag at a time until a row matches or nothing is left. wordsFor wraps
 * that lookup with a fallback chosen by the caller, and failing that the English row, so it always
 * returns a row. everyLanguage exposes the whole table in its fixed order.
 */
#include "kelvane/plugins/webui/page_words.h"

#include <array>
#include <string>

namespace kelvane::plugins::webui {
namespace {

// Field order: listTitle, whenLabel, whoLabel, lengthLabel, numberLabel, partiesLabel, formatLabel,
// transcriptLabel, unknownParty, nothingRecorded, notTranscribed, missingTitle, missingText,
// unavailableTitle, noLibrary, unreadable, soundGone, backLink, dateOrder, language.
// clang-format off
constexpr std::array<Words, 30> kRows{{
    {"Recordings", "When", "Who", "Length", "Number", "Parties", "Format", "Transcript", "unknown", "Nothing has been recorded yet.", "This conversation has not been transcribed.", "Not here", "There is no recording with that identifier.", "Not available", "There is no recordings library in this phone.", "The recordings could not be read.", "The sound of this recording is no longer on disk.", "Recordings", 0, "en"},
    {"Записи", "Когда", "Кто", "Длительность", "Номер", "Участников", "Формат", "Стенограмма", "неизвестно", "Пока ничего не записано.", "Этот разговор ещё не расшифрован.", "Здесь ничего нет", "Записи с таким идентификатором нет.", "Недоступно", "В этом телефоне нет библиотеки записей.", "Не удалось прочитать записи.", "Звук этой записи больше не хранится на диске.", "Записи", 1, "ru"},
    {"Aufnahmen", "Wann", "Wer", "Dauer", "Nummer", "Teilnehmer", "Format", "Transkript", "unbekannt", "Es wurde noch nichts aufgenommen.", "Dieses Gespräch wurde nicht transkribiert.", "Nicht hier", "Es gibt keine Aufnahme mit dieser Kennung.", "Nicht verfügbar", "In diesem Telefon gibt es keine Aufnahmenbibliothek.", "Die Aufnahmen konnten nicht gelesen werden.", "Der Ton dieser Aufnahme liegt nicht mehr auf der Festplatte.", "Aufnahmen", 1, "de"},
    {"Enregistrements", "Quand", "Qui", "Durée", "Numéro", "Participants", "Format", "Transcription", "inconnu", "Rien n'a encore été enregistré.", "Cette conversation n'a pas été transcrite.", "Rien ici", "Il n'y a pas d'enregistrement avec cet identifiant.", "Indisponible", "Il n'y a pas de bibliothèque d'enregistrements dans ce téléphone.", "Les enregistrements n'ont pas pu être lus.", "Le son de cet enregistrement n'est plus sur le disque.", "Enregistrements", 1, "fr"},
    {"Grabaciones", "Cuándo", "Quién", "Duración", "Número", "Participantes", "Formato", "Transcripción", "desconocido", "Todavía no se ha grabado nada.", "Esta conversación no se ha transcrito.", "Aquí no hay nada", "No hay ninguna grabación con ese identificador.", "No disponible", "En este teléfono no hay biblioteca de grabaciones.", "Las grabaciones no se han podido leer.", "El sonido de esta grabación ya no está en el disco.", "Grabaciones", 1, "es"},
    {"Registrazioni", "Quando", "Chi", "Durata", "Numero", "Partecipanti", "Formato", "Trascrizione", "sconosciuto", "Non è stato ancora registrato nulla.", "Questa conversazione non è stata trascritta.", "Qui non c'è nulla", "Non c'è alcuna registrazione con quell'identificatore.", "Non disponibile", "In questo telefono non c'è una libreria di registrazioni.", "Le registrazioni non si sono potute leggere.", "Il suono di questa registrazione non è più sul disco.", "Registrazioni", 1, "it"},
    {"Gravações", "Quando", "Quem", "Duração", "Número", "Participantes", "Formato", "Transcrição", "desconhecido", "Ainda não foi gravado nada.", "Esta conversa não foi transcrita.", "Aqui não há nada", "Não há nenhuma gravação com esse identificador.", "Indisponível", "Neste telefone não há biblioteca de gravações.", "As gravações não puderam ser lidas.", "O som desta gravação já não está no disco.", "Gravações", 1, "pt"},
    {"Opnames", "Wanneer", "Wie", "Duur", "Nummer", "Deelnemers", "Formaat", "Transcriptie", "onbekend", "Er is nog niets opgenomen.", "Dit gesprek is niet getranscribeerd.", "Hier is niets", "Er is geen opname met die identificatie.", "Niet beschikbaar", "In deze telefoon is geen opnamebibliotheek.", "De opnames konden niet worden gelezen.", "Het geluid van deze opname staat niet meer op de schijf.", "Opnames", 1, "nl"},
    {"Inspelningar", "När", "Vem", "Längd", "Nummer", "Deltagare", "Format", "Transkription", "okänd", "Ingenting är inspelat ännu.", "Det här samtalet är inte transkriberat.", "Ingenting här", "Det finns ingen inspelning med den identifieraren.", "Inte tillgänglig", "Det finns inget inspelningsbibliotek i den här telefonen.", "Inspelningarna gick inte att läsa.", "Ljudet från den här inspelningen finns inte längre på disken.", "Inspelningar", 0, "sv"},
    {"Optagelser", "Hvornår", "Hvem", "Længde", "Nummer", "Deltagere", "Format", "Transskription", "ukendt", "Der er endnu ikke optaget noget.", "Denne samtale er ikke transskriberet.", "Intet her", "Der er ingen optagelse med den identifikator.", "Ikke tilgængelig", "Der er intet optagelsesbibliotek i denne telefon.", "Optagelserne kunne ikke læses.", "Lyden fra denne optagelse ligger ikke længere på disken.", "Optagelser", 1, "da"},
    {"Opptak", "Når", "Hvem", "Lengde", "Nummer", "Deltakere", "Format", "Transkripsjon", "ukjent", "Ingenting er tatt opp ennå.", "Denne samtalen er ikke transkribert.", "Ingenting her", "Det finnes ikke noe opptak med den identifikatoren.", "Ikke tilgjengelig", "Det finnes ikke noe opptaksbibliotek i denne telefonen.", "Opptakene kunne ikke leses.", "Lyden fra dette opptaket ligger ikke lenger på disken.", "Opptak", 1, "nb"},
    {"Tallenteet", "Milloin", "Kuka", "Kesto", "Numero", "Osallistujat", "Muoto", "Litterointi", "tuntematon", "Mitään ei ole vielä tallennettu.", "Tätä keskustelua ei ole litteroitu.", "Täällä ei ole mitään", "Tuolla tunnisteella ei ole tallennetta.", "Ei saatavilla", "Tässä puhelimessa ei ole tallennekirjastoa.", "Tallenteita ei saatu luettua.", "Tämän tallenteen ääni ei ole enää levyllä.", "Tallenteet", 1, "fi"},
    {"Nagrania", "Kiedy", "Kto", "Czas", "Numer", "Uczestnicy", "Format", "Zapis", "nieznany", "Nic jeszcze nie nagrano.", "Ta rozmowa nie została zapisana.", "Nic tu nie ma", "Nie ma nagrania o tym identyfikatorze.", "Niedostępne", "Ten telefon nie ma biblioteki nagrań.", "Nie udało się odczytać nagrań.", "Dźwięku tego nagrania już nie ma na dysku.", "Nagrania", 1, "pl"},
    {"Nahrávky", "Kdy", "Kdo", "Délka", "Číslo", "Účastníci", "Formát", "Přepis", "neznámý", "Zatím není nic nahráno.", "Tento hovor není přepsán.", "Tady nic není", "Nahrávka s tímto identifikátorem neexistuje.", "Nedostupné", "Tento telefon nemá knihovnu nahrávek.", "Nahrávky se nepodařilo přečíst.", "Zvuk této nahrávky už na disku není.", "Nahrávky", 1, "cs"},
    {"Nahrávky", "Kedy", "Kto", "Dĺžka", "Číslo", "Účastníci", "Formát", "Prepis", "neznámy", "Zatiaľ nie je nič nahraté.", "Tento hovor nie je prepísaný.", "Tu nič nie je", "Nahrávka s týmto identifikátorom neexistuje.", "Nedostupné", "Tento telefón nemá knižnicu nahrávok.", "Nahrávky sa nepodarilo prečítať.", "Zvuk tejto nahrávky už na disku nie je.", "Nahrávky", 1, "sk"},
    {"Felvételek", "Mikor", "Ki", "Hossz", "Szám", "Résztvevők", "Formátum", "Leirat", "ismeretlen", "Még nincs semmi felvéve.", "Ez a beszélgetés nincs leírva.", "Itt nincs semmi", "Nincs felvétel ezzel az azonosítóval.", "Nem érhető el", "Ezen a telefonon nincs felvételtár.", "A felvételeket nem sikerült beolvasni.", "Ennek a felvételnek a hangja már nincs a lemezen.", "Felvételek", 0, "hu"},
    {"Înregistrări", "Când", "Cine", "Durată", "Număr", "Participanți", "Format", "Transcriere", "necunoscut", "Nu s-a înregistrat încă nimic.", "Această convorbire nu este transcrisă.", "Aici nu este nimic", "Nu există nicio înregistrare cu acest identificator.", "Indisponibil", "Acest telefon nu are o bibliotecă de înregistrări.", "Înregistrările nu au putut fi citite.", "Sunetul acestei înregistrări nu mai este pe disc.", "Înregistrări", 1, "ro"},
    {"Записи", "Кога", "Кой", "Времетраене", "Номер", "Участници", "Формат", "Разшифровка", "неизвестен", "Още нищо не е записано.", "Този разговор не е разшифрован.", "Тук няма нищо", "Няма запис с този идентификатор.", "Не е налично", "Този телефон няма библиотека със записи.", "Записите не можаха да бъдат прочетени.", "Звукът на този запис вече не е на диска.", "Записи", 1, "bg"},
    {"Snimke", "Kada", "Tko", "Trajanje", "Broj", "Sudionici", "Oblik", "Prijepis", "nepoznat", "Još ništa nije snimljeno.", "Ovaj razgovor nije prepisan.", "Ovdje nema ničega", "Nema snimke s tom oznakom.", "Nedostupno", "Ovaj telefon nema knjižnicu snimaka.", "Snimke nije bilo moguće pročitati.", "Zvuk ove snimke više nije na disku.", "Snimke", 1, "hr"},
    {"Posnetki", "Kdaj", "Kdo", "Trajanje", "Številka", "Udeleženci", "Oblika", "Prepis", "neznan", "Še nič ni posneto.", "Ta pogovor ni prepisan.", "Tu ni ničesar", "Posnetka s to oznako ni.", "Ni na voljo", "Ta telefon nima knjižnice posnetkov.", "Posnetkov ni bilo mogoče prebrati.", "Zvoka tega posnetka ni več na disku.", "Posnetki", 1, "sl"},
    {"Salvestised", "Millal", "Kes", "Kestus", "Number", "Osalejad", "Vorming", "Üleskirjutus", "tundmatu", "Midagi ei ole veel salvestatud.", "See vestlus ei ole üles kirjutatud.", "Siin ei ole midagi", "Selle tunnusega salvestist ei ole.", "Ei ole saadaval", "Sellel telefonil ei ole salvestiste kogu.", "Salvestisi ei õnnestunud lugeda.", "Selle salvestise heli ei ole enam kettal.", "Salvestised", 1, "et"},
    {"Ieraksti", "Kad", "Kurš", "Ilgums", "Numurs", "Dalībnieki", "Formāts", "Atšifrējums", "nezināms", "Vēl nekas nav ierakstīts.", "Šī saruna nav atšifrēta.", "Šeit nekā nav", "Nav ieraksta ar šo identifikatoru.", "Nav pieejams", "Šim tālrunim nav ierakstu krātuves.", "Ierakstus neizdevās nolasīt.", "Šī ieraksta skaņas diskā vairs nav.", "Ieraksti", 1, "lv"},
    {"Įrašai", "Kada", "Kas", "Trukmė", "Numeris", "Dalyviai", "Formatas", "Užrašas", "nežinomas", "Kol kas nieko neįrašyta.", "Šis pokalbis neužrašytas.", "Čia nieko nėra", "Įrašo su tokiu atpažinimo ženklu nėra.", "Neprieinama", "Šis telefonas neturi įrašų bibliotekos.", "Įrašų nepavyko perskaityti.", "Šio įrašo garso diske nebėra.", "Įrašai", 0, "lt"},
    {"Εγγραφές", "Πότε", "Ποιος", "Διάρκεια", "Αριθμός", "Συμμετέχοντες", "Μορφή", "Απομαγνητοφώνηση", "άγνωστος", "Τίποτα δεν έχει ηχογραφηθεί ακόμη.", "Αυτή η συνομιλία δεν έχει απομαγνητοφωνηθεί.", "Εδώ δεν υπάρχει τίποτα", "Δεν υπάρχει εγγραφή με αυτό το αναγνωριστικό.", "Μη διαθέσιμο", "Αυτό το τηλέφωνο δεν έχει βιβλιοθήκη εγγραφών.", "Οι εγγραφές δεν διαβάστηκαν.", "Ο ήχος αυτής της εγγραφής δεν είναι πια στον δίσκο.", "Εγγραφές", 1, "el"},
    {"Kayıtlar", "Ne zaman", "Kim", "Süre", "Numara", "Katılanlar", "Biçim", "Döküm", "bilinmiyor", "Henüz hiçbir şey kaydedilmedi.", "Bu görüşme yazıya dökülmedi.", "Burada bir şey yok", "Bu tanımlayıcıyla bir kayıt yok.", "Kullanılamıyor", "Bu telefonda kayıt kitaplığı yok.", "Kayıtlar okunamadı.", "Bu kaydın sesi artık diskte değil.", "Kayıtlar", 1, "tr"},
    {"Записи", "Коли", "Хто", "Тривалість", "Номер", "Учасники", "Формат", "Розшифровка", "невідомий", "Ще нічого не записано.", "Цю розмову не розшифровано.", "Тут нічого немає", "Запису з таким ідентифікатором немає.", "Недоступно", "Цей телефон не має бібліотеки записів.", "Записи не вдалося прочитати.", "Звуку цього запису вже немає на диску.", "Записи", 1, "uk"},
    {"Rekaman", "Kapan", "Siapa", "Durasi", "Nomor", "Peserta", "Format", "Transkrip", "tidak diketahui", "Belum ada yang direkam.", "Percakapan ini belum ditranskripsikan.", "Tidak ada apa-apa di sini", "Tidak ada rekaman dengan pengenal itu.", "Tidak tersedia", "Telepon ini tidak punya pustaka rekaman.", "Rekaman tidak dapat dibaca.", "Suara rekaman ini sudah tidak ada di disk.", "Rekaman", 1, "id"},
    {"Bản ghi", "Khi nào", "Ai", "Độ dài", "Số máy", "Người tham gia", "Định dạng", "Bản gỡ băng", "không rõ", "Chưa có gì được ghi.", "Cuộc trò chuyện này chưa được gỡ băng.", "Ở đây không có gì", "Không có bản ghi nào mang định danh đó.", "Không có", "Điện thoại này không có thư viện bản ghi.", "Không đọc được các bản ghi.", "Âm thanh của bản ghi này không còn trên đĩa.", "Bản ghi", 1, "vi"},
    {"Снимци", "Када", "Ко", "Трајање", "Број", "Учесници", "Формат", "Препис", "непознат", "Још ништа није снимљено.", "Овај разговор није преписан.", "Овде нема ничега", "Нема снимка с том ознаком.", "Није доступно", "Овај телефон нема библиотеку снимака.", "Снимке није било могуће прочитати.", "Звука овог снимка више нема на диску.", "Снимци", 1, "sr"},
    {"Snimci", "Kada", "Ko", "Trajanje", "Broj", "Učesnici", "Format", "Prepis", "nepoznat", "Još ništa nije snimljeno.", "Ovaj razgovor nije prepisan.", "Ovde nema ničega", "Nema snimka s tom oznakom.", "Nije dostupno", "Ovaj telefon nema biblioteku snimaka.", "Snimke nije bilo moguće pročitati.", "Zvuka ovog snimka više nema na disku.", "Snimci", 1, "sr-Latn"},
}};
// clang-format on

// The last fallback, apart from the table so that no row of it is ever handed out in its place.
constexpr Words kEnglish = kRows[0];

// The first language of the text: before the first "," and the first ";", trimmed, ASCII lower case,
// "_" read as "-".
std::string leadingTag(std::string_view text) {
    // Cutting at the comma and then at the semicolon keeps only what comes before whichever of
    // them appears first; a missing separator makes find return npos, and substr then keeps
    // everything. Example: "de-AT;q=0.9, en" becomes "de-AT;q=0.9" and then "de-AT".
    text = text.substr(0, text.find(','));
    text = text.substr(0, text.find(';'));
    // These are the six characters isspace treats as white space in the C locale, written out so
    // the trim does not depend on the current locale.
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    // Empty or all-blank input gives an empty tag, which wordsIn treats as no match without
    // scanning the table.
    if (first == std::string_view::npos) return {};
    // Because a non-blank character exists, find_last_not_of cannot return npos here, so the
    // length is at least one. Example: "  sr_Latn " has first 2 and last 8, giving length 8 - 2 +
    // 1 = 7 and the text "sr_Latn".
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // Copied into an owned string because its characters are rewritten below and wordsIn later
    // shortens it in place.
    std::string tag(text);
    for (char& c : tag) {
        // Only the ASCII letters A to Z are lowered; every other byte, including those of UTF-8
        // sequences, passes unchanged whatever the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // So "sr_Latn" ends as "sr-latn", which the row tagged "sr-Latn" then matches
        // case-insensitively.
        if (c == '_') c = '-';
    }
    return tag;
}

// Compares byte by byte, folding only ASCII capitals. Matching needs it because table tags such as
// "sr-Latn" keep their capitals while leadingTag lowers the requested tag.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Unequal lengths fail at once, which also keeps the index below both sizes in the loop.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Same ASCII-only folding as leadingTag, so both sides are lowered by one rule.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// Returns a view of the static table itself, every row in table order including the English one;
// the view stays valid because the table has static storage.
std::span<const Words> everyLanguage() {
    return kRows;
}

// Returns a pointer to a row of the table, or nullptr when no row matches the first tag or any
// shortened form of it.
const Words* wordsIn(std::string_view language) {
    std::string tag = leadingTag(language);
    // Each pass tries the current tag against every row, then removes one subtag before trying
    // again.
    while (!tag.empty()) {
        // The first row whose language equals the tag wins, in table order. Example: "en-GB"
        // misses every row, shortens to "en" and returns the first row; "pt-BR" likewise ends at
        // the "pt" row.
        for (const Words& row : kRows)
            if (sameIgnoringCase(row.language, tag)) return &row;
        // The tag without its last subtag: "sr-latn-rs", then "sr-latn", then "sr".
        const auto hyphen = tag.rfind('-');
        // A tag with no hyphen has no subtag left to drop, and a leading hyphen would shorten it
        // to nothing, so either case ends the search with nullptr.
        if (hyphen == std::string::npos || hyphen == 0) return nullptr;
        // Cuts at the last hyphen, dropping the hyphen and everything after it.
        tag.resize(hyphen);
    }
    // Reached only when leadingTag produced an empty tag, because otherwise the loop body returns
    // before the tag can become empty.
    return nullptr;
}

// Never fails: it returns a matching row, else *fallback when that is not null, else the English
// row. The reference may point at the caller's fallback object, so that object must outlive every
// use of the result.
const Words& wordsFor(std::string_view language, const Words* fallback) {
    if (const Words* found = wordsIn(language)) return *found;
    // A null fallback selects English, so passing nullptr is how a caller asks for the built-in
    // default.
    return fallback != nullptr ? *fallback : kEnglish;
}

}  // namespace kelvane::plugins::webui
