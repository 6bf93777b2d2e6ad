#include "bake/sound/mastering.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>
#include <span>

#include "bake/common/bakery.h"

namespace sancak::sound {
namespace {

// The game adds its sounds up as they are, so each leaves room for the others.
constexpr float kEffectCeiling = 0.6f;
constexpr float kBackgroundCeiling = 0.4f;
constexpr double kLowestHertz = 35;

// The power of each fifth of a second; the ear makes less of bass and more of treble.
std::vector<double> momentaryPowers(const Wave& wave) {
    constexpr std::size_t kMoment = samplesIn(0.2);
    Wave heard = highPass(wave, 70);
    add(heard, highPass(heard, 1500), 0.5);
    std::vector<double> powers;
    for (std::size_t start = 0; start < heard.size(); start += kMoment / 4) {
        const auto moment =
            std::span(heard).subspan(start, std::min(kMoment, heard.size() - start));
        powers.push_back(std::inner_product(moment.begin(), moment.end(), moment.begin(), 0.0) /
                         kMoment);
    }
    return powers;
}

// Turns all channels down together, smoothly, around each peak above the ceiling.
void limit(std::span<Wave> channels, double gain, float ceiling) {
    constexpr float kAttack = 1.f / samplesIn(0.004);
    constexpr float kRelease = 1.f / samplesIn(0.06);
    Wave gains(channels[0].size(), 1);
    for (std::size_t i = 0; i < gains.size(); ++i) {
        if (i > 0) gains[i] = std::min(1.f, gains[i - 1] + kRelease);
        for (Wave& channel : channels) {
            channel[i] *= gain;
            gains[i] = std::min(gains[i], ceiling / std::max(ceiling, std::abs(channel[i])));
        }
    }
    for (std::size_t i = gains.size(); i-- > 0;) {
        if (i + 1 < gains.size()) gains[i] = std::min(gains[i], gains[i + 1] + kAttack);
        for (Wave& channel : channels) channel[i] *= gains[i];
    }
}

Wave trimmed(const Wave& wave) {
    const auto above = [](float level) { return [=](float x) { return std::abs(x) > level; }; };
    const auto first = std::ranges::find_if(wave, above(0.015f));
    const auto last = std::find_if(wave.rbegin(), wave.rend(), above(0.004f)).base();
    if (first >= last) return {};
    // A breath of silence takes up the smear that MP3 puts in front of a sharp attack.
    Wave kept;
    add(kept, faded(Wave(first, last), 0.0004, 0.04), 1, 0.006);
    return kept;
}

bool writeMp3(const std::string& path, std::span<const Wave> channels) {
    constexpr int kKilobitsPerChannel = 80;
    constexpr int kSpareBytes = 16384;
    static std::mutex sharedTables;
    std::unique_lock settingUp(sharedTables);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    if (!lame) return false;
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_out_samplerate(lame.get(), kRate);
    lame_set_num_channels(lame.get(), std::ssize(channels));
    lame_set_brate(lame.get(), kKilobitsPerChannel * std::ssize(channels));
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) return false;
    settingUp.unlock();

    const int length = std::ssize(channels[0]);
    std::string file(length + kSpareBytes, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const int body = lame_encode_buffer_ieee_float(lame.get(), channels.front().data(),
                                                   channels.back().data(), length, bytes, length);
    if (body < 0) return false;
    const int tail = lame_encode_flush(lame.get(), bytes + body, kSpareBytes);
    if (tail < 0) return false;
    // This first frame tells a player how much padding to skip, so that a sound starts at once.
    lame_get_lametag_frame(lame.get(), bytes, file.size());
    file.resize(body + tail);
    return bake::writeFile(path, file);
}

bool writeLong(const std::string& path, Stereo mix, double loudness, double in, double out) {
    for (Wave& channel : mix) channel = faded(highPass(std::move(channel), kLowestHertz), in, out);
    const double measured = (loudnessOf(mix[0]) + loudnessOf(mix[1])) / 2;
    limit(mix, gainOf(loudness - measured), kBackgroundCeiling);
    return writeMp3(path, mix);
}

}  // namespace

double loudnessOf(const Wave& wave) {
    constexpr double kPause = 0.01;
    std::vector<double> powers = momentaryPowers(wave);
    const double loudest = std::ranges::max(powers);
    std::erase_if(powers, [&](double power) { return power < loudest * kPause; });
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

bool writeEffect(const std::string& path, Wave wave, double loudness) {
    wave = trimmed(normalised(highPass(std::move(wave), kLowestHertz)));
    if (wave.empty()) return false;
    limit({&wave, 1}, gainOf(loudness) / std::sqrt(std::ranges::max(momentaryPowers(wave))),
          kEffectCeiling);
    return writeMp3(path, {&wave, 1});
}

bool writeBackground(const std::string& path, Stereo mix, double loudness) {
    return writeLong(path, std::move(mix), loudness, 0.01, 0.1);
}

bool writeLoop(const std::string& path, Stereo mix, double loudness) {
    // Only enough to keep a click from the first start and the last stop.
    constexpr double kEdgeSeconds = 0.004;
    return writeLong(path, std::move(mix), loudness, kEdgeSeconds, kEdgeSeconds);
}

}  // namespace sancak::sound
