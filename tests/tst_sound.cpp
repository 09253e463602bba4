// The sound effects: decoding our MP3 files, and playing them through a
// PortAudio output, or staying silent when there is none.
#include "sound/usound.h"
#include "testing.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <dlfcn.h>
#include <future>
#include <limits>
#include <thread>

namespace {

const char *const EffectFiles[] = {"begin.mp3", "gameover.mp3", "illegal.mp3",
                                   "move.mp3", "pass.mp3", "ready.mp3"};

QString EffectPath(int effect)
{
    return QDir(testing::ProgramFolder()).filePath(QStringLiteral("sounds/") + EffectFiles[effect]);
}

float Peak(const TPcmSound &sound)
{
    float peak = 0;
    for (float sample : sound.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Makes a call and gives the milliseconds it took. A call that still waits
// after half a minute ends the tests, for it would wait for ever.
qint64 TimedCall(const char *name, const std::function<void()> &call)
{
    std::promise<void> returned;
    std::thread watchdog([name, done = returned.get_future()] {
        if (done.wait_for(std::chrono::seconds(30)) == std::future_status::timeout)
            qFatal("%s still waits after 30 s", name);
    });
    QElapsedTimer timer;
    timer.start();
    call();
    const qint64 elapsedMs = timer.elapsed();
    returned.set_value();
    watchdog.join();
    return elapsedMs;
}

qint64 TimedFreeSounds() { return TimedCall("FreeSounds", FreeSounds); }

// Waits for the outcome of the device's start, which the sound's own thread makes.
std::optional<int32_t> WaitForSoundStart()
{
    testing::WaitFor([] { return SoundStartResult().has_value(); });
    return SoundStartResult();
}

// A function of the stand-in preloaded into this run, or nullptr.
template <typename TFunction>
TFunction StandIn(const char *name)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_DEFAULT, name));
}
using TCount = int (*)();

// Freeing the sounds waits about a second for a sound server that does not
// answer; the rest is slack for a busy machine.
constexpr qint64 kFreeBoundMs = 3000;

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString nullDeviceConfig;  // ALSA: a default device that discards the sound
    QString noDeviceConfig;    // ALSA: a default device that cannot be opened
    qint64 shortestEffectMs = 0;

    // Starts sound on ALSA's null device and returns what InitSounds does,
    // without waiting for the device's start. A start that holds the caller
    // ends the tests.
    int32_t InitOnNullDeviceAtOnce()
    {
        qputenv("ALSA_CONFIG_PATH", nullDeviceConfig.toLocal8Bit());
        int32_t result = sfNoEffects;
        TimedCall("InitSounds", [&result] { result = InitSounds(testing::ProgramFolder()); });
        return result;
    }

    // Starts sound on ALSA's null device and waits until the device plays.
    // Where that device is missing the test is skipped, or failed when
    // TABOK_TEST_SOUND_REQUIRED is set; a device that opened but would not
    // play fails it with PortAudio's reason.
    bool InitOnNullDevice()
    {
        if (InitOnNullDeviceAtOnce() != 0) {
            QTest::qFail("The sound effects were not decoded", __FILE__, __LINE__);
            return false;
        }
        const int32_t result = WaitForSoundStart().value_or(sfNotStarted);
        if (result == 0)
            return true;
        const QByteArray reason = SoundStartFailureReason().toLocal8Bit();
        if (result == sfNoDevice && !qEnvironmentVariableIsSet("TABOK_TEST_SOUND_REQUIRED"))
            QTest::qSkip(("ALSA's null device is not available here: " + reason).constData(),
                         __FILE__, __LINE__);
        else
            QTest::qFail(("Sound did not start: " + reason).constData(), __FILE__, __LINE__);
        return false;
    }

    // Whether playing an effect returns at once rather than when its sound has
    // played: the call lasts less than half the shortest effect, and the output
    // plays less than half of the effect meanwhile (a device may play faster
    // than real time). The best of a few calls counts, so that one preemption
    // on a loaded machine cannot fail it.
    bool PlaysAtOnce(int32_t effect) const
    {
        const int64_t halfTheEffect = FramesOf(effect) / 2;
        for (int call = 0; call < 5; ++call) {
            const int64_t playedBefore = SoundOutputSoFar().framesPlayed;
            QElapsedTimer timer;
            timer.start();
            PlaySoundEffect(effect);
            if (timer.elapsed() < shortestEffectMs / 2
                && SoundOutputSoFar().framesPlayed - playedBefore < halfTheEffect)
                return true;
        }
        return false;
    }

    // The effect's length in the output format.
    static int64_t FramesOf(int32_t effect)
    {
        const std::optional<TPcmSound> sound = DecodeMp3File(EffectPath(effect), 44100, 2);
        return sound ? int64_t(sound->Frames()) : -1;
    }

    // Plays an effect and waits until as many frames as it holds have been played.
    static void PlayToTheEnd(int32_t effect)
    {
        const int64_t frames = FramesOf(effect);
        PlaySoundEffect(effect);
        QVERIFY(testing::WaitFor([&] { return SoundOutputSoFar().framesPlayed >= frames; }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        nullDeviceConfig = folder.filePath(QStringLiteral("null.conf"));
        noDeviceConfig = folder.filePath(QStringLiteral("nodevice.conf"));
        QVERIFY(WriteFile(nullDeviceConfig, "pcm.!default { type null }\n"));
        QVERIFY(WriteFile(noDeviceConfig, "pcm.!default { type hw card 99 }\n"));
        shortestEffectMs = std::numeric_limits<qint64>::max();
        for (int effect = seBegin; effect <= seReady; ++effect) {
            const std::optional<TPcmSound> sound = DecodeMp3File(EffectPath(effect));
            QVERIFY(sound);
            shortestEffectMs = std::min(shortestEffectMs, qint64(sound->Frames()) * 1000 / sound->sampleRate);
        }
        // Keep a running JACK server of the machine out of the tests.
        qputenv("JACK_DEFAULT_SERVER", "tabok-test-no-server");
        qputenv("JACK_NO_START_SERVER", "1");
    }

    void cleanup()
    {
        TimedFreeSounds();
        SetSoundSwitch(nullptr);
        qunsetenv("ALSA_CONFIG_PATH");
    }

    void decodesEveryEffect_data()
    {
        QTest::addColumn<int>("effect");
        for (int effect = seBegin; effect <= seReady; ++effect)
            QTest::newRow(EffectFiles[effect]) << effect;
    }

    void decodesEveryEffect()
    {
        QFETCH(int, effect);
        const std::optional<TPcmSound> sound = DecodeMp3File(EffectPath(effect));
        QVERIFY(sound);
        QVERIFY(sound->sampleRate >= 22050 && sound->sampleRate <= 48000);
        QVERIFY(sound->channels == 1 || sound->channels == 2);
        const double seconds = double(sound->Frames()) / sound->sampleRate;
        QVERIFY2(seconds > 0.1 && seconds < 1.2, qPrintable(QString::number(seconds)));
        QVERIFY(Peak(*sound) > 0.2f && Peak(*sound) <= 1.0f);
    }

    void convertsToTheOutputFormat_data() { decodesEveryEffect_data(); }

    void convertsToTheOutputFormat()
    {
        QFETCH(int, effect);
        const std::optional<TPcmSound> own = DecodeMp3File(EffectPath(effect));
        const std::optional<TPcmSound> stereo = DecodeMp3File(EffectPath(effect), 48000, 2);
        QVERIFY(own && stereo);
        QCOMPARE(stereo->sampleRate, 48000);
        QCOMPARE(stereo->channels, 2);
        const double ownSeconds = double(own->Frames()) / own->sampleRate;
        const double stereoSeconds = double(stereo->Frames()) / stereo->sampleRate;
        QVERIFY(std::abs(ownSeconds - stereoSeconds) < 0.01);
    }

    void rejectsWhatIsNotMp3_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("ID3 is not enough\nmove.mp3\n");
        QTest::newRow("zeros") << QByteArray(4096, '\0');
        QFile move(EffectPath(seMove));
        QVERIFY(move.open(QIODevice::ReadOnly));
        QTest::newRow("first 100 bytes of an effect") << move.read(100);
    }

    void rejectsWhatIsNotMp3()
    {
        QFETCH(QByteArray, content);
        const QString path = folder.filePath(QStringLiteral("bad.mp3"));
        QVERIFY(WriteFile(path, content));
        QVERIFY(!DecodeMp3File(path));
    }

    void rejectsMissingFile() { QVERIFY(!DecodeMp3File(folder.filePath(QStringLiteral("none.mp3")))); }

    void withoutFilesStaysSilent()
    {
        qputenv("ALSA_CONFIG_PATH", nullDeviceConfig.toLocal8Bit());
        QTemporaryDir emptyProgramFolder;
        QCOMPARE(InitSounds(emptyProgramFolder.path()), sfNoEffects);
        QCOMPARE(SoundStartResult(), std::optional<int32_t>(sfNoEffects));
        SetSoundVolume(25);
        QVERIFY(PlaysAtOnce(seMove));
        QCOMPARE(SoundOutputSoFar().framesPlayed, 0);
    }

    void withoutDeviceStaysSilent()
    {
        qputenv("ALSA_CONFIG_PATH", noDeviceConfig.toLocal8Bit());
        QCOMPARE(InitSounds(testing::ProgramFolder()), 0);
        QCOMPARE(WaitForSoundStart(), std::optional<int32_t>(sfNoDevice));
        QVERIFY(!SoundStartFailureReason().isEmpty());
        for (int32_t effect = seBegin; effect <= seReady; ++effect)
            QVERIFY(PlaysAtOnce(effect));
        QCOMPARE(SoundOutputSoFar().framesPlayed, 0);
    }

    void playsWholeEffectAtItsVolume_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("volumeBeforeInit");
        QTest::addColumn<int>("volumeAfterInit");
        QTest::addColumn<double>("expectedGain");
        QTest::newRow("move at a quarter") << int(seMove) << -1 << 25 << 0.25;
        QTest::newRow("game over at a quarter") << int(seGameOver) << -1 << 25 << 0.25;
        QTest::newRow("full volume") << int(seIllegal) << -1 << 100 << 1.0;
        QTest::newRow("volume before start-up ignored") << int(sePass) << 25 << -1 << 1.0;
        QTest::newRow("negative volume is silence") << int(seBegin) << -1 << -20 << 0.0;
    }

    void playsWholeEffectAtItsVolume()
    {
        QFETCH(int, effect);
        QFETCH(int, volumeBeforeInit);
        QFETCH(int, volumeAfterInit);
        QFETCH(double, expectedGain);
        const std::optional<TPcmSound> sound = DecodeMp3File(EffectPath(effect), 44100, 2);
        QVERIFY(sound);
        if (volumeBeforeInit >= 0)
            SetSoundVolume(int8_t(volumeBeforeInit));
        if (!InitOnNullDevice())
            return;
        if (volumeAfterInit != -1)
            SetSoundVolume(int8_t(volumeAfterInit));
        PlaySoundEffect(effect);
        QVERIFY(testing::WaitFor([&] { return SoundOutputSoFar().framesPlayed >= int64_t(sound->Frames()); }));
        QCOMPARE(SoundOutputSoFar().framesPlayed, int64_t(sound->Frames()));
        QVERIFY2(std::abs(SoundOutputSoFar().peak - expectedGain * Peak(*sound)) < 0.01,
                 qPrintable(QString::number(SoundOutputSoFar().peak)));
    }

    void returnsWhileTheEffectSounds_data() { decodesEveryEffect_data(); }

    void returnsWhileTheEffectSounds()
    {
        QFETCH(int, effect);
        if (!InitOnNullDevice())
            return;
        QVERIFY(PlaysAtOnce(effect));
    }

    void switchIsAskedAtEveryPlay()
    {
        bool soundOn = false;
        SetSoundSwitch([&soundOn] { return soundOn; });
        if (!InitOnNullDevice())
            return;
        for (int32_t effect = seBegin; effect <= seReady; ++effect)
            PlaySoundEffect(effect);
        soundOn = true;
        // Only the effect played with the sound on is heard, and whole.
        PlayToTheEnd(seReady);
        QCOMPARE(SoundOutputSoFar().framesPlayed, FramesOf(seReady));
    }

    void unknownEffectIsIgnored_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("-1") << -1;
        QTest::newRow("6") << 6;
        QTest::newRow("large") << (1 << 30);
    }

    void unknownEffectIsIgnored()
    {
        QFETCH(int, effect);
        if (!InitOnNullDevice())
            return;
        PlaySoundEffect(effect);
        // A known effect played after it is all that is heard.
        PlayToTheEnd(seMove);
        QCOMPARE(SoundOutputSoFar().framesPlayed, FramesOf(seMove));
    }

    // A device that takes every write at once does not make the output run
    // ahead of real time, counted from the output's own start, by more than
    // the device holds, and the device holds no more than about a second.
    void keepsToRealTimeOnDeviceThatNeverWaits()
    {
        if (!InitOnNullDevice())
            return;
        constexpr int64_t twentyBuffers = 20 * 1024;
        QVERIFY(testing::WaitFor([] { return SoundOutputSoFar().framesWritten >= twentyBuffers; }));
        const TSoundOutput output = SoundOutputSoFar();
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - output.outputStart);
        QVERIFY2(output.deviceRoom >= 1024 && output.deviceRoom <= 44100,
                 qPrintable(QStringLiteral("the device holds %1 frames").arg(output.deviceRoom)));
        const std::chrono::microseconds aheadOfDevice((output.framesWritten - output.deviceRoom) * 1000000 / 44100);
        QVERIFY2(elapsed >= aheadOfDevice,
                 qPrintable(QStringLiteral("%1 frames written in %2 us, the device holds %3")
                                .arg(output.framesWritten).arg(elapsed.count()).arg(output.deviceRoom)));
    }

    // Run as tst_sound_periodic_device, on a device that holds two periods and
    // frees its room a whole period at a time, as JACK's does through ALSA:
    // the output writes each period as soon as it finds it free, rather than
    // waiting for more room, while it plays an effect and silence. A pause of
    // the output thread between a query and its write may overlook one. Over
    // three seconds the output keeps up with the device: a writer that asks
    // for room too seldom lets it run dry for much of the time, where a few
    // pauses of a busy machine cost it a few periods each.
    void periodicDeviceDoesNotRunDry()
    {
        const auto overlooked = StandIn<TCount>("periodic_pcm_overlooked");
        const auto gaps = StandIn<TCount>("periodic_pcm_gaps");
        const auto periods = StandIn<TCount>("periodic_pcm_periods");
        if (!overlooked || !gaps || !periods)
            QSKIP("Needs a periodic device: run as tst_sound_periodic_device");
        if (!InitOnNullDevice())
            return;
        PlayToTheEnd(seGameOver);
        constexpr int threeSeconds = 3 * 44100 / 940;
        QVERIFY(testing::WaitFor([&] { return periods() >= threeSeconds; }));
        const QString counts = QStringLiteral("%1 free periods overlooked, %2 of %3 found the device dry")
                                   .arg(overlooked()).arg(gaps()).arg(periods());
        QVERIFY2(overlooked() <= 1, qPrintable(counts));
        QVERIFY2(gaps() * 5 <= periods(), qPrintable(counts));
    }

    // Run as tst_sound_write_error, where every write of the output fails:
    // the output ends, and a later effect brings no second report.
    void writeErrorEndsTheOutput()
    {
        if (!qEnvironmentVariableIsSet("FAILING_PCM_WRITE"))
            QSKIP("Needs failing writes: run as tst_sound_write_error");
        if (!InitOnNullDevice())
            return;
        QVERIFY(testing::WaitFor([] { return SoundOutputSoFar().outputEnded; }));
        PlaySoundEffect(seMove);
        FreeSounds();
    }

    // Run as tst_sound_stalled_device, where the device takes no data once
    // the output plays, and dropping or closing it waits for ever, as on a
    // stopped sound server. The output waits for the device, telling so once,
    // and keeps asking; freeing the sounds returns all the same, and the
    // program ends cleanly.
    void stalledDeviceNeverHoldsTheEnd()
    {
        const auto roomQueries = StandIn<TCount>("stalled_pcm_room_queries");
        if (!roomQueries || qgetenv("STALLED_PCM") != "device")
            QSKIP("Needs a stalled device: run as tst_sound_stalled_device");
        if (!InitOnNullDevice())
            return;
        QVERIFY(testing::WaitFor([] { return SoundOutputSoFar().waitsForDevice; }));
        const int queriesWhenTold = roomQueries();
        QVERIFY(testing::WaitFor([&] { return roomQueries() > queriesWhenTold + 10; }));
        QVERIFY(!SoundOutputSoFar().outputEnded);
        QCOMPARE(SoundOutputSoFar().framesWritten, 0);
        PlaySoundEffect(seMove);
        QVERIFY(TimedFreeSounds() < kFreeBoundMs);
    }

    // Run as tst_sound_paused_device: the device takes no data for longer
    // than the output waits before it tells so, as a sound server stopped and
    // continued. An effect started during the pause sounds once the device
    // plays on, and the next effect is heard whole.
    void pausedDevicePlaysOn()
    {
        const auto resume = StandIn<void (*)()>("stalled_pcm_resume");
        if (!resume || qgetenv("STALLED_PCM") != "device")
            QSKIP("Needs a stalled device: run as tst_sound_paused_device");
        if (!InitOnNullDevice())
            return;
        QVERIFY(testing::WaitFor([] { return SoundOutputSoFar().waitsForDevice; }));
        PlaySoundEffect(seMove);
        resume();
        QVERIFY(testing::WaitFor([] { return SoundOutputSoFar().framesPlayed >= FramesOf(seMove); }));
        const int64_t bothEffects = FramesOf(seMove) + FramesOf(seBegin);
        PlaySoundEffect(seBegin);
        QVERIFY(testing::WaitFor([&] { return SoundOutputSoFar().framesPlayed >= bothEffects; }));
        QCOMPARE(SoundOutputSoFar().framesPlayed, bothEffects);
        QVERIFY(!SoundOutputSoFar().outputEnded);
        QVERIFY(TimedFreeSounds() < kFreeBoundMs);
    }

    // Run as tst_sound_failing_room_query, where asking for the device's room
    // fails once the output plays: without a room nothing is written, so the
    // output cannot run ahead of real time; it waits as for a device that
    // takes no data.
    void failingRoomQueryWritesNothing()
    {
        if (qgetenv("STALLED_PCM") != "room-query")
            QSKIP("Needs a failing room query: run as tst_sound_failing_room_query");
        if (!InitOnNullDevice())
            return;
        QVERIFY(testing::WaitFor([] { return SoundOutputSoFar().waitsForDevice; }));
        QCOMPARE(SoundOutputSoFar().framesWritten, 0);
        QVERIFY(!SoundOutputSoFar().outputEnded);
    }

    // Run as tst_sound_blocking_room-query, _drop and _close, where one call
    // into the sound libraries waits for ever once the output plays, as any
    // may on a stopped sound server: freeing the sounds returns all the same,
    // and the program ends cleanly.
    void endNeverWaitsOnABlockedCall()
    {
        const auto roomQueries = StandIn<TCount>("stalled_pcm_room_queries");
        const auto blockedCalls = StandIn<TCount>("stalled_pcm_blocked_calls");
        if (!roomQueries || !blockedCalls || !qgetenv("STALLED_PCM").endsWith("-blocks"))
            QSKIP("Needs a blocking call: run as tst_sound_blocking_*");
        if (!InitOnNullDevice())
            return;
        PlaySoundEffect(seMove);
        QVERIFY(testing::WaitFor([&] { return roomQueries() > 0; }));
        QVERIFY(TimedFreeSounds() < kFreeBoundMs);
        QVERIFY(testing::WaitFor([&] { return blockedCalls() > 0; }));
    }

    // Run as tst_sound_healthy_end and tst_sound_jack_client: freeing the
    // sounds closes a device that plays and ends PortAudio before it returns,
    // but leaves PortAudio to the end of the process where it holds a JACK
    // client of its own, whose end aborts when the server has died.
    void healthyDeviceIsClosedAtTheEnd()
    {
        const auto streamCloses = StandIn<TCount>("portaudio_stream_closes");
        const auto terminations = StandIn<TCount>("portaudio_terminations");
        if (!streamCloses || !terminations)
            QSKIP("Needs PortAudio's calls counted: run as tst_sound_healthy_end");
        const bool hasJack = qEnvironmentVariableIsSet("PORTAUDIO_JACK");
        if (!InitOnNullDevice())
            return;
        PlayToTheEnd(seMove);
        QVERIFY(TimedFreeSounds() < kFreeBoundMs);
        QCOMPARE(streamCloses(), 1);
        QCOMPARE(terminations(), hasJack ? 0 : 1);
    }

    // Run as tst_sound_waiting_start, where PortAudio's start waits for the
    // sound server until the test lets it go on, as on a stopped JACK or
    // PulseAudio server: starting sound returns at once, and an effect played
    // meanwhile sounds whole once the device plays.
    void startNeverHoldsTheCaller()
    {
        const auto waitingStarts = StandIn<TCount>("stalled_pcm_waiting_starts");
        const auto resume = StandIn<void (*)()>("stalled_pcm_resume");
        if (!waitingStarts || !resume || qgetenv("STALLED_PCM") != "start")
            QSKIP("Needs a waiting start: run as tst_sound_waiting_start");
        QCOMPARE(InitOnNullDeviceAtOnce(), 0);
        SetSoundVolume(25);
        PlaySoundEffect(seBegin);
        QVERIFY(testing::WaitFor([&] { return waitingStarts() > 0; }));
        QCOMPARE(SoundStartResult(), std::nullopt);
        resume();
        QCOMPARE(WaitForSoundStart(), std::optional<int32_t>(0));
        QVERIFY(testing::WaitFor([] { return SoundOutputSoFar().framesPlayed >= FramesOf(seBegin); }));
        QCOMPARE(SoundOutputSoFar().framesPlayed, FramesOf(seBegin));
        const std::optional<TPcmSound> begin = DecodeMp3File(EffectPath(seBegin), 44100, 2);
        QVERIFY(begin);
        QVERIFY(std::abs(SoundOutputSoFar().peak - 0.25f * Peak(*begin)) < 0.01f);
    }

    // Run as tst_sound_waiting_start_end: the start waits for the sound server
    // for ever, and freeing the sounds returns all the same.
    void endNeverWaitsOnAWaitingStart()
    {
        const auto waitingStarts = StandIn<TCount>("stalled_pcm_waiting_starts");
        if (!waitingStarts || qgetenv("STALLED_PCM") != "start")
            QSKIP("Needs a waiting start: run as tst_sound_waiting_start_end");
        QCOMPARE(InitOnNullDeviceAtOnce(), 0);
        PlaySoundEffect(seBegin);
        QVERIFY(testing::WaitFor([&] { return waitingStarts() > 0; }));
        QVERIFY(TimedFreeSounds() < kFreeBoundMs);
        QCOMPARE(SoundStartResult(), std::nullopt);
    }

    // Run as tst_sound_earlier_shutdown, where closing a started device waits
    // for ever: a new start waits for the earlier output's shut-down rather
    // than use PortAudio beside it, and gives up with its reason.
    void startWaitsForAnEarlierShutdown()
    {
        const auto blockedCalls = StandIn<TCount>("stalled_pcm_blocked_calls");
        if (!blockedCalls || qgetenv("STALLED_PCM") != "close-blocks")
            QSKIP("Needs a blocking close: run as tst_sound_earlier_shutdown");
        if (!InitOnNullDevice())
            return;
        QVERIFY(TimedFreeSounds() < kFreeBoundMs);
        QVERIFY(testing::WaitFor([&] { return blockedCalls() > 0; }));
        QCOMPARE(InitSounds(testing::ProgramFolder()), 0);
        QCOMPARE(WaitForSoundStart(), std::optional<int32_t>(sfNoDevice));
        QCOMPARE(SoundStartFailureReason(),
                 QStringLiteral("The sound output of an earlier start is still shutting down"));
        PlaySoundEffect(seMove);
        QCOMPARE(SoundOutputSoFar().framesPlayed, 0);
        QVERIFY(TimedFreeSounds() < kFreeBoundMs);
    }

    void silentAfterFree()
    {
        if (!InitOnNullDevice())
            return;
        FreeSounds();
        FreeSounds();
        QVERIFY(PlaysAtOnce(seMove));
        QCOMPARE(SoundOutputSoFar().framesPlayed, 0);
    }

    // Between starts that play and starts that fail, the sounds are also
    // freed while the device is still starting.
    void repeatedInitAndFree()
    {
        for (int round = 0; round < 4; ++round) {
            if (!InitOnNullDevice())
                return;
            PlaySoundEffect(round);
            FreeSounds();
            QCOMPARE(InitSounds(testing::ProgramFolder()), 0);
            FreeSounds();
            qputenv("ALSA_CONFIG_PATH", noDeviceConfig.toLocal8Bit());
            QCOMPARE(InitSounds(testing::ProgramFolder()), 0);
            QCOMPARE(WaitForSoundStart(), std::optional<int32_t>(sfNoDevice));
            FreeSounds();
        }
    }

    // Shut-down may free the sounds while another thread still plays them.
    void playingWhileFreeing()
    {
        std::atomic<bool> stop{false};
        std::thread playing([&stop] {
            for (int32_t effect = 0; !stop; effect = (effect + 1) % 6)
                PlaySoundEffect(effect);
        });
        bool played = true;
        for (int round = 0; round < 5 && played && InitOnNullDevice(); ++round) {
            played = testing::WaitFor([] { return SoundOutputSoFar().framesPlayed > 0; });
            FreeSounds();
        }
        stop = true;
        playing.join();
        QVERIFY(played);
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
