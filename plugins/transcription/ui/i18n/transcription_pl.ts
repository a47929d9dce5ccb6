<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ta rozmowa jest wciąż nagrywana</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Dźwięku tej rozmowy już nie ma</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Nie skonfigurowano jeszcze silnika rozpoznawania. Dodaj go w Ustawieniach, w sekcji Transkrypcja.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (domyślny)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Słuchanie…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Ta rozmowa nie została przetranskrybowana. Skonfiguruj silnik rozpoznawania w ustawieniach, a potem naciśnij Transkrybuj.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Silnik rozpoznawania niczego w tej rozmowie nie usłyszał. Zwykle oznacza to ciszę, zbyt krótkie połączenie lub niewłaściwy język — spróbuj innego silnika z listy powyżej.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiuj ten wiersz</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiuj całą transkrypcję</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkrybuj</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Ta rozmowa jest właśnie transkrybowana</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Wyślij tę rozmowę do silnika rozpoznawania</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Użyj tej transkrypcji</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Ustaw tę transkrypcję jako używaną przez wyszukiwanie i podsumowania</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Usuń tę transkrypcję</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Jako tekst</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Jako napisy (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Jako napisy (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Źródło (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Usunąć tę transkrypcję?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Rozmowa i jej dźwięk pozostają nietknięte. Zniknie to, co zrobił z nich silnik rozpoznawania, a także jego własna odpowiedź zapisana obok pliku.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Zapisz transkrypcję</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Napisy (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Pliki danych (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>domyślnie</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Naciśnij, aby zmienić</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Rozmowa jest transkrybowana, gdy poprosisz o to w oknie nagrań — albo sama, jeśli włączono przetwarzanie w sekcji Przetwarzanie. Silnik rozpoznawania na Twoim komputerze nic nie kosztuje, a usługa w chmurze pobiera opłatę za minutę dźwięku.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Silniki rozpoznawania</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Nic jeszcze nie skonfigurowano. Serwer Whisper na Twoim komputerze zatrzymuje każdą rozmowę w firmie; OpenAI wymaga klucza i połączenia z internetem.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transkrybuje nagrane rozmowy</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Słucha rozmowy na bieżąco</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>wyłączony</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
</context>
</TS>
