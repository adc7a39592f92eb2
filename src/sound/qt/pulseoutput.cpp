// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/pulseoutput.h"

#include <algorithm>

namespace {

// How often the connections are served while something plays: well within
// what the server holds ahead.
constexpr int TickMilliseconds = 10;

}  // namespace

PulseOutput::PulseOutput(int sampleRate, Listener listener)
    : sampleRate_(sampleRate), listener_(std::move(listener))
{
    ticks_.setInterval(TickMilliseconds);
    ticks_.setTimerType(Qt::PreciseTimer);
    connect(&ticks_, &QTimer::timeout, this, &PulseOutput::advance);
}

PulseOutput::~PulseOutput() = default;

void PulseOutput::play(std::vector<std::int16_t> samples)
{
    stop();
    current_ = std::make_unique<PulsePlayback>(std::move(samples), sampleRate_);
    ticks_.start();
}

void PulseOutput::stop()
{
    if (!current_)
        return;
    current_->fadeOut();
    ending_.push_back(std::move(current_));
}

bool PulseOutput::isPlaying() const { return current_ && !current_->finished(); }

// The playbacks that have ended are destroyed here, in the timer's turn of
// the event loop; what the one now playing came to is told from here too.
void PulseOutput::advance()
{
    for (const auto& playback : ending_)
        playback->advance();
    std::erase_if(ending_, [](const auto& playback) { return playback->finished(); });
    if (current_) {
        current_->advance();
        const std::optional<Outcome> outcome = current_->takeOutcome();
        if (current_->finished())
            current_.reset();
        if (outcome && listener_)
            listener_(*outcome);
    }
    if (!current_ && ending_.empty())
        ticks_.stop();
}
