#pragma once

namespace Kiv::Audio {
class AudioData;
}
namespace Kiv::VuvivOre {
class FeedbackData;
}

namespace Content {

// The hero's one-shot sounds and vibrations, made once and kept for the application's life
// (sound assets are remembered by address).
Kiv::Audio::AudioData& GrabSound();
Kiv::Audio::AudioData& DropSound();
Kiv::Audio::AudioData& DeliverSound();
const Kiv::VuvivOre::FeedbackData& GrabFeedback();
const Kiv::VuvivOre::FeedbackData& DropFeedback();
const Kiv::VuvivOre::FeedbackData& DeliverFeedback();

} // namespace Content
