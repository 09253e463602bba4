// MP3 decoding with mpg123 from a file's content in memory.
#include "usound.h"

#include <QFile>
#include <memory>
#include <mpg123.h>
#include <mutex>

namespace {

using TMpg123Handle = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

TMpg123Handle NewDecoder()
{
    // call_once runs mpg123_init only once, even when decoders are made from several threads at
    // the same time.
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });
    return TMpg123Handle(mpg123_new(nullptr, nullptr), &mpg123_delete);
}

// Float output only, either in every rate and channel layout mpg123 offers
// or converted to the one asked for.
bool SetOutputFormat(mpg123_handle *decoder, int32_t sampleRate, int32_t channels)
{
    // format_none clears the default formats, so only the float formats added below are accepted.
    if (mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK
        || mpg123_format_none(decoder) != MPG123_OK)
        return false;
    if (sampleRate > 0) {
        // A channel count other than 1 or 2 gives no layout, and the format is refused.
        const int layout = channels == 1 ? MPG123_MONO : channels == 2 ? MPG123_STEREO : 0;
        return layout != 0
            && mpg123_format(decoder, sampleRate, layout, MPG123_ENC_FLOAT_32) == MPG123_OK;
    }
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // Each rate mpg123 lists is allowed in mono and stereo, so the file's own rate and layout pass
    // through unconverted.
    for (size_t i = 0; i < rateCount; ++i)
        if (mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32)
            != MPG123_OK)
            return false;
    return true;
}

bool ReadFormat(mpg123_handle *decoder, TPcmSound &sound)
{
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // Any encoding other than float would leave the buffer unreadable as float samples.
    if (mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK
        || encoding != MPG123_ENC_FLOAT_32)
        return false;
    sound.sampleRate = int32_t(rate);
    sound.channels = channels;
    return true;
}

// Reads decoded samples until the fed data is used up.
bool DecodeAll(mpg123_handle *decoder, TPcmSound &sound)
{
    std::vector<float> buffer(8192);
    for (;;) {
        size_t bytes = 0;
        const int result = mpg123_read(decoder, buffer.data(), buffer.size() * sizeof(float), &bytes);
        // Samples are appended before the result is checked, so data from every read is kept.
        sound.samples.insert(sound.samples.end(), buffer.begin(),
                             buffer.begin() + long(bytes / sizeof(float)));
        if (result == MPG123_NEW_FORMAT && !ReadFormat(decoder, sound))
            return false;
        // The whole file is fed in one call, so NEED_MORE here means the input is used up.
        if (result == MPG123_NEED_MORE || result == MPG123_DONE)
            return true;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            return false;
    }
}

bool IsSane(const TPcmSound &sound)
{
    // A sound whose format was never read has channels 0 and therefore 0 frames, so it fails here;
    // for example, 44100 Hz stereo with any frames passes.
    return sound.sampleRate >= 8000 && sound.sampleRate <= 192000
        && (sound.channels == 1 || sound.channels == 2) && sound.Frames() > 0;
}

}  // namespace

std::optional<TPcmSound> DecodeMp3File(const QString &path, int32_t sampleRate, int32_t channels)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    TMpg123Handle decoder = NewDecoder();
    // An empty file is refused before anything is fed to the decoder.
    if (!decoder || data.isEmpty() || !SetOutputFormat(decoder.get(), sampleRate, channels)
        || mpg123_open_feed(decoder.get()) != MPG123_OK
        || mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                       size_t(data.size())) != MPG123_OK)
        return std::nullopt;
    TPcmSound sound;
    if (!DecodeAll(decoder.get(), sound) || !IsSane(sound))
        return std::nullopt;
    return sound;
}
