// Makes the sample records of resources/samples: games that the program plays
// against the real engine (the engine taking both sides at a low depth),
// saved with the program's own Save PGN.
// Usage: tabok-makesamples <output folder>   (run from the program folder)
#include "tests/gamerecording.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {
constexpr int32_t kDepth = 3;

struct TSample {
    const char *fileName;
    const char *fen;
    const char *variant;
    int32_t plies;  // at most; a finished game ends before
};

// Two chariots against a lone general end within a few moves; the third game
// is cut off early, unfinished.
const TSample kSamples[] = {
    {"Tabok_sample_cho_first.pgn", kStartFEN, "janggimodern", 400},
    {"Tabok_sample_han_first.pgn", "rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR b 0 1", "janggicasual", 400},
    {"Tabok_sample_unfinished.pgn", kStartFEN, "janggimodern", 16},
};
}  // namespace

int main(int argc, char *argv[])
{
    const auto home = testing::UseTemporaryHome();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabok Janggi"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabok-makesamples <output folder>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    TfmMain window;
    window.Settings.PlayerName = QStringLiteral("Tabok tester");
    for (const TSample &sample : kSamples) {
        if (!testing::BeginRecordedGame(window, QLatin1String(sample.fen), QLatin1String(sample.variant), kDepth)) {
            std::fprintf(stderr, "%s: the game does not begin\n", sample.fileName);
            return 1;
        }
        if (const QString stopped = testing::LetEnginePlay(window, sample.plies); !stopped.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", sample.fileName, qPrintable(stopped));
            return 1;
        }
        testing::WaitFor([&] { return !window.Engine.Thinking; });
        const QString path = output.filePath(QLatin1String(sample.fileName));
        window.SaveGameAs(path);
        std::printf("%s: %d plies, %s\n", qPrintable(path), window.Game.LastPly - window.Game.FirstPly,
                    window.Game.Mode == gmGameOver ? "finished" : "unfinished");
    }
    return 0;
}
