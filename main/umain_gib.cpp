// Reading a game from a GIB file (the open command hands every ".gib" file
// here): the games are listed, the chosen one is read into a record of its
// own and replayed once every move has passed, so that a failed load leaves
// the record on show as it was.
#include "umain.h"

#include "common/ugibreader.h"
#include "common/upgnreader.h"
#include "dialogs/uselectgib.h"
#include "main/umessage.h"
#include "ui_umain.h"

#include <QApplication>
#include <QCoreApplication>
#include <memory>

namespace {
QString rstotalgames() { return QCoreApplication::translate("TfmMain", "Total %d games in the gib file."); }
QString rsjanggidosareplay() { return QCoreApplication::translate("TfmMain", "Janggi Dosa Replay"); }
QString rsnogibgames()
{
    return QCoreApplication::translate("TfmMain", "Loading failure: no game was found in the GIB file.");
}

// The hourglass while the file is read or its moves are checked.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};
}  // namespace

void TfmMain::LoadGIB(const QString &fileName)
{
    TGibReader reader;
    {
        const TWaitCursor wait;
        QByteArray bytes;
        if (!ReadRecordFile(fileName, bytes))
            return;
        reader.Scan(TGibReader::DecodeText(bytes));
    }
    const auto &games = reader.Games();
    ui->mLog->clear();
    LogLine(rsloadingpgn());
    LogLine(rstotalgames().replace(QLatin1String("%d"), QString::number(games.size())));
    if (games.empty()) {
        ShowLoadFailure(fileName, rsnogibgames());
        return;
    }
    int chosen = 0;
    if (games.size() > 1) {
        chosen = fmSelectGib ? fmSelectGib->ChooseGame(games, fileName) : -1;
        if (chosen < 0)
            return;
    }
    LoadGibGame(reader, chosen, fileName);
}

void TfmMain::LoadGibGame(const TGibReader &reader, int index, const QString &fileName)
{
    const TGIB &game = reader.Games().at(index);
    const QString labels[] = {"Event: ", "Site: ", "Date: ", "Round: ", "White: ", "Black: ", "Result: ", "FEN : "};
    const QString values[] = {game.Event,     game.Site,      game.Date,   game.Round,
                              game.ChoPlayer, game.HanPlayer, game.Result, game.FEN};
    for (int line = 0; line < 8; ++line)
        LogLine(labels[line] + values[line]);
    auto record = std::make_unique<TPGN>();
    QString refusal;
    {
        const TWaitCursor wait;
        refusal = reader.ReadGame(index, *record);
    }
    if (refusal.isEmpty() && !reader.HasFullSetup(index))
        refusal = TfmSelectGib::rshandicapgameunsupported();
    if (!refusal.isEmpty()) {
        // A refusal of the chosen game: the message and nothing further.
        ShowLoadRefusal(this, fileName, refusal);
        return;
    }
    TFEN fen;
    if (!ParseFEN(record->FEN, fen))
        return;
    LogLine(rsreadingmoves().replace(QLatin1String("%s"), QString::number(record->LastIndex + 1)));
    record->Boards[0] = fen.Board;
    int32_t refused = -1;
    {
        const TWaitCursor wait;
        refused = ApplyRecordMoves(*record);
    }
    if (refused >= 0) {
        const QString &move = record->Moves[refused];
        LogLine(FormatIllegalMove(rsillegalmoveds(), refused + 1, move));
        ShowLoadFailure(fileName, FormatIllegalMove(rsloadingfailureillegalmove(), refused + 1, move));
        return;
    }
    LogLine(rsloadingpgndone());
    EnterReplay(*record, reader.GameText(index), rsjanggidosareplay(), fileName);
}
