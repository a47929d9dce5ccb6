#pragma once

#include <memory>

#include "kelvane/http/streaming/streaming_protocol.h"

namespace kelvane::http {

// The adapters of the WebSocket speech services, a fresh one for every session. Model and language reach
// the address percent-encoded; secrets travel only in the handshake headers.

// "deepgram": binary audio, "Finalize" and "CloseStream" at the end; the service ends turns itself.
std::unique_ptr<IStreamingProtocol> makeDeepgramStreaming();
// "elevenlabs": audio as JSON text with base64, one commit at the end.
std::unique_ptr<IStreamingProtocol> makeElevenLabsStreaming();
// "xai": binary audio once the service said "transcript.created"; "finalize" and "audio.done" at the end.
std::unique_ptr<IStreamingProtocol> makeXaiStreaming();
// "assemblyai": binary audio, formatted turns with their order numbers, "Terminate" at the end.
std::unique_ptr<IStreamingProtocol> makeAssemblyAiStreaming();
// "openai": the realtime transcription endpoint, configured in both of its shapes with its own turn
// detection off; base64 audio events, a commit at each end of turn.
std::unique_ptr<IStreamingProtocol> makeOpenAiStreaming();
// "speechmatics": "StartRecognition", binary audio, final pieces settled into a turn at each utterance's end.
std::unique_ptr<IStreamingProtocol> makeSpeechmaticsStreaming();
// "soniox": one configuration message, binary audio, tokens settled into a turn (with its translation when
// one was asked for) at the service's end marker; an empty text message ends the audio.
std::unique_ptr<IStreamingProtocol> makeSonioxStreaming();
// "vosk": a server of the user's own; raw audio, partial and final texts, {"eof":1} at the end.
std::unique_ptr<IStreamingProtocol> makeVoskStreaming();
// "whisper-live": a server of the user's own; raw audio, segments, binary "END_OF_AUDIO" at the end; a
// repeat of the last completed segment is reported once.
std::unique_ptr<IStreamingProtocol> makeWhisperStreaming();
// "riva": NVIDIA Riva's realtime endpoint; one session update, base64 audio events,
// "input_audio_buffer.done" at the end.
std::unique_ptr<IStreamingProtocol> makeRivaStreaming();

}  // namespace kelvane::http
