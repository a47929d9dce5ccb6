/*
 * Runs work on an event loop on behalf of an owner that may be destroyed first. Every job captures
 * only a weak reference to a shared token and runs under its recursive lock, and only while the
 * token is alive. Destroying the poster marks the token dead under that lock, so a job already
 * running finishes first and any job still queued does nothing. Timed jobs keep their ids in the
 * token until they fire, so the destructor can cancel those still pending. The lock is recursive
 * because a job may post again from inside itself.
 */
#include "kelvane/sip/backend/loop_poster.h"

#include "backend/stack_callback.h"
#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::sip {

LoopPoster::LoopPoster(core::EventLoop& loop) : loop_(loop), token_(std::make_shared<Token>()) {}

LoopPoster::~LoopPoster() {
    std::set<std::uint64_t> timers;
    {
        std::lock_guard<std::recursive_mutex> guard(token_->lock);
        token_->alive = false;
        // The pending ids are taken out under the lock and cancelled only after it is released.
        timers.swap(token_->timers);
    }
    for (const auto id : timers) loop_.cancel(id);
}

void LoopPoster::post(std::function<void()> work) {
    if (!work) return;
    std::weak_ptr<Token> weak = token_;
    loop_.post([weak, work = std::move(work)] {
        const auto token = weak.lock();
        if (!token) return;
        std::lock_guard<std::recursive_mutex> guard(token->lock);
        if (token->alive) shielded("a job of the SIP backend", work);
    });
}

std::uint64_t LoopPoster::postAfter(std::chrono::milliseconds delay, std::function<void()> work) {
    if (!work) return 0;
    std::weak_ptr<Token> weak = token_;
    // The id is known only after scheduling; the timer cannot run before the lock below is released.
    auto id = std::make_shared<std::uint64_t>(0);
    std::lock_guard<std::recursive_mutex> guard(token_->lock);
    *id = loop_.scheduleAfter(delay, [weak, id, work = std::move(work)] {
        const auto token = weak.lock();
        if (!token) return;
        std::lock_guard<std::recursive_mutex> inner(token->lock);
        // A timer that fires removes its own id, so the set holds only timers still pending.
        token->timers.erase(*id);
        if (token->alive) shielded("a timed job of the SIP backend", work);
    });
    // An id of 0 is never recorded, and cancel ignores it, so 0 serves as "no timer".
    if (*id != 0) token_->timers.insert(*id);
    return *id;
}

void LoopPoster::cancel(std::uint64_t id) {
    if (id == 0) return;
    {
        std::lock_guard<std::recursive_mutex> guard(token_->lock);
        token_->timers.erase(id);
    }
    loop_.cancel(id);
}

}  // namespace kelvane::sip
