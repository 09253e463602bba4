-- The best-move cache shipped beside the program: the engine's reply by position.
-- pos: FEN piece placement plus " w" or " b"; ply: search depth of the reply;
-- score: its score in centipawns; move: the reply, four characters.
create table bestmoves(pos text, ply integer, score integer, move text);
