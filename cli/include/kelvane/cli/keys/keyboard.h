#pragma once

#include <memory>
#include <optional>

namespace kelvane::cli {

// Where a run's keys come from.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    // Whether keys can be read at all; fixed when the keyboard is made.
    virtual bool interactive() const = 0;
    // The next key when one is waiting; never blocks.
    virtual std::optional<char> poll() = 0;
};

// Turns the bytes a terminal sends into keys. A function or arrow key arrives as an escape sequence:
// ESC "[" up to its final byte (0x40 to 0x7E), ESC "O" and one byte, or a lone ESC; none of it is a key,
// so an arrow never reads as "A" to "D". The state carries over between bytes that arrive apart.
class KeyDecoder {
public:
    std::optional<char> feed(unsigned char byte);

private:
    enum class State { plain, escape, sequence, single };
    State state_ = State::plain;
};

// The terminal on a descriptor (standard input unless told), read a key at a time without echo and
// without waiting for Enter. Interactive when the descriptor is a terminal, decided once. Only then is
// the terminal changed (canonical input and echo off, reads that never wait; signals and output
// processing kept), and only while the process is in its foreground: a run in the background neither
// changes the terminal nor reads from it. The settings are given back when the keyboard is destroyed,
// and also on SIGINT, SIGTERM and SIGHUP, which then go on to whatever handled them before the keyboard
// was made (the end of the process, or an InterruptWatch asking the run to stop); after that no key is
// read and the terminal is left as it was. On SIGTSTP they are given back too, and SIGCONT takes the
// key settings up again when the run is in the foreground. One keyboard holds a terminal at a time: a
// second one made while the first lives is not interactive.
class TermiosKeyboard final : public IKeyboard {
public:
    explicit TermiosKeyboard(int descriptor = 0);
    ~TermiosKeyboard() override;
    TermiosKeyboard(const TermiosKeyboard&) = delete;
    TermiosKeyboard& operator=(const TermiosKeyboard&) = delete;

    bool interactive() const override { return interactive_; }
    std::optional<char> poll() override;

private:
    int descriptor_;
    bool interactive_ = false;
    KeyDecoder decoder_;
};

// The keyboard of standard input.
std::unique_ptr<IKeyboard> makeKeyboard();

}  // namespace kelvane::cli
