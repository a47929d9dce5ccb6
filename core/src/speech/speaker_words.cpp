/*
 * Gives the word that labels a speaker in a transcript, chosen by voice and language code. The
 * table holds one row per language with words for the near, far and stem voices. speakerWord looks
 * for an exact match of the language code and falls back to the first row when none matches.
 */
#include "kelvane/core/speech/speaker_words.h"

#include <array>

namespace kelvane::core {
namespace {

// One row of labels for a single language code.
struct SpeakerWords {
    std::string_view language;
    std::string_view near;
    std::string_view far;  // also for a mixed line
    std::string_view stem;
};

// The first row answers for every language not listed.
constexpr std::array<SpeakerWords, 36> kSpeakerWords{{
    {"en", "Operator", "Caller", "Participant"},
    {"ru", "Оператор", "Собеседник", "Участник"},
    {"de", "Agent", "Gesprächspartner", "Teilnehmer"},
    {"fr", "Opérateur", "Interlocuteur", "Participant"},
    {"es", "Operador", "Interlocutor", "Participante"},
    {"it", "Operatore", "Interlocutore", "Partecipante"},
    {"pt", "Operador", "Interlocutor", "Participante"},
    {"nl", "Medewerker", "Gesprekspartner", "Deelnemer"},
    {"sv", "Operatör", "Motpart", "Deltagare"},
    {"da", "Medarbejder", "Modpart", "Deltager"},
    {"nb", "Operatør", "Motpart", "Deltaker"},
    {"fi", "Operaattori", "Keskustelukumppani", "Osallistuja"},
    {"pl", "Operator", "Rozmówca", "Uczestnik"},
    {"cs", "Operátor", "Protistrana", "Účastník"},
    {"sk", "Operátor", "Protistrana", "Účastník"},
    {"hu", "Ügyintéző", "Beszélgetőpartner", "Résztvevő"},
    {"ro", "Operator", "Interlocutor", "Participant"},
    {"bg", "Оператор", "Събеседник", "Участник"},
    {"hr", "Operater", "Sugovornik", "Sudionik"},
    {"sl", "Operater", "Sogovornik", "Udeleženec"},
    {"et", "Operaator", "Vestluskaaslane", "Osaleja"},
    {"lv", "Operators", "Sarunu partneris", "Dalībnieks"},
    {"lt", "Operatorius", "Pašnekovas", "Dalyvis"},
    {"el", "Χειριστής", "Συνομιλητής", "Συμμετέχων"},
    {"tr", "Operatör", "Görüşülen kişi", "Katılımcı"},
    {"uk", "Оператор", "Співрозмовник", "Учасник"},
    {"id", "Operator", "Lawan bicara", "Peserta"},
    {"vi", "Nhân viên", "Người đối thoại", "Người tham gia"},
    {"sr", "Оператер", "Саговорник", "Учесник"},
    {"sr_Latn", "Operater", "Sagovornik", "Učesnik"},
    {"zh", "接线员", "对话者", "参与者"},
    {"ja", "オペレーター", "相手", "参加者"},
    {"ko", "상담원", "상대방", "참가자"},
    {"ar", "الموظف", "المتحدث الآخر", "المشارك"},
    {"he", "נציג", "הצד השני", "משתתף"},
    {"hi", "ऑपरेटर", "वार्ताकार", "प्रतिभागी"},
}};

}  // namespace

std::string_view speakerWord(Voice voice, std::string_view language) {
    // Starts from the first row so an unknown code still gets a label. The match is exact and
    // case-sensitive, so "en-US" or "EN" falls back, and the Latin Serbian row needs "sr_Latn" in
    // full.
    const SpeakerWords* row = &kSpeakerWords.front();
    for (const auto& candidate : kSpeakerWords)
        if (candidate.language == language) {
            row = &candidate;
            break;
        }
    switch (voice) {
        case Voice::near:
            return row->near;
        case Voice::stem:
            return row->stem;
        // Any voice other than near and stem takes the far word.
        default:
            return row->far;
    }
}

}  // namespace kelvane::core
