#!/usr/bin/env python3
"""Writes resources/samples/sample.gib: games the engine plays against itself,
in the GIB record format (code page 949, CR LF line breaks).

Usage: tools/make_gib_sample.py [engine launcher] [output file]
The launcher is the `stockfish` script beside a built program (build/bin/stockfish).

The file holds four games: one with the setups 마상상마 (Cho) and 상마마상 (Han)
and bracketed numbers after its moves; one with the same setups, written with
Hanja pieces and the side marks 楚/漢; a handicap game (Han without elephants,
Han's setup empty), which the game list refuses, as it refuses every game
whose setups are not both known; and one with the setups 상마상마 and 마상마상
whose first move line follows the result tag directly. The file ends with the
last move line, without a closing empty line.
"""
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

HANGUL = {"k": "장", "r": "차", "c": "포", "h": "마", "e": "상", "a": "사"}
HANJA = {"k": "將", "r": "車", "c": "包", "h": "馬", "e": "象", "a": "士"}
SOLDIER = {("hangul", True): "졸", ("hangul", False): "병", ("hanja", True): "卒", ("hanja", False): "兵"}
MATERIAL = {"r": 13, "c": 7, "h": 5, "e": 3, "a": 3, "p": 2, "k": 0}


def start_fen(cho, han):
    return f"r{han[:2]}a1a{han[2:]}r/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/R{cho[:2]}A1A{cho[2:]}R w 0 1"


def setup_letters(text, elephant, horse):
    return text.replace("상", elephant).replace("마", horse)


class Engine:
    def __init__(self, launcher):
        self.process = subprocess.Popen([launcher], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.send("xboard")
        self.send("protover 2")
        self.wait_for(lambda line: "done=1" in line)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def wait_for(self, condition):
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the engine ended")
            line = line.strip()
            if condition(line):
                return line

    def play(self, fen, depth, plies):
        """The engine's moves for both sides from fen, and its result line if the game ended."""
        for command in ("new", "variant janggimodern", f"sd {depth}"):
            self.send(command)
        moves = []
        board = Board(fen)
        while len(moves) < plies:
            # The whole game again before every search: a "force" right after
            # the engine's move could otherwise overtake that move.
            for command in ["force", "setboard " + fen] + ["usermove " + move for move in moves] + ["go"]:
                self.send(command)
            line = self.wait_for(lambda l: l.startswith("move ") or l.split(" ")[0] in ("1-0", "0-1", "1/2-1/2"))
            if not line.startswith("move "):
                return moves, line.split(" ")[0]
            move = line.split(" ")[1]
            if not board.moves_own_piece(move, len(moves) % 2 == 0):
                raise RuntimeError(f"the engine moved {move} for the wrong side")
            board.gib_token(move, "hangul", False)
            moves.append(move)
        return moves, None

    def quit(self):
        self.send("quit")
        self.process.wait(timeout=10)


class Board:
    def __init__(self, fen):
        self.rows = []
        for text in fen.split(" ")[0].split("/"):
            row = []
            for ch in text:
                row.extend([None] * int(ch) if ch.isdigit() else [ch])
            self.rows.append(row)

    def moves_own_piece(self, move, cho):
        if move == "@@@@":
            return True
        row, column = self.square(move[:2])
        piece = self.rows[row][column]
        return piece is not None and piece.isupper() == cho

    @staticmethod
    def square(text):
        return 9 - int(text[1]), ord(text[0]) - ord("a")

    def gib_token(self, move, style, side_marks):
        """The move as a GIB token, then made on the board."""
        if move == "@@@@":
            return "한수쉼"
        (fr, fc), (tr, tc) = self.square(move[:2]), self.square(move[2:])
        piece, captured = self.rows[fr][fc], self.rows[tr][tc]
        names = HANGUL if style == "hangul" else HANJA

        def name(p):
            return SOLDIER[(style, p.isupper())] if p.lower() == "p" else names[p.lower()]

        mark = ("楚" if piece.isupper() else "漢") if side_marks else ""
        token = f"{(fr + 1) % 10}{fc + 1}{mark}{name(piece)}{(tr + 1) % 10}{tc + 1}"
        if captured:
            token += name(captured)
        self.rows[tr][tc], self.rows[fr][fc] = piece, None
        return token

    def material(self, cho):
        total = sum(MATERIAL[p.lower()] for row in self.rows for p in row if p and p.isupper() == cho)
        return total if cho else total + 1.5


def result_text(result, board):
    if result == "1-0":
        return "초 완승"
    if result == "0-1":
        return "한 완승"
    if result:
        return "무승부"
    return "초 판정승" if board.material(True) > board.material(False) else "한 판정승"


def game_lines(game, moves, result):
    board = Board(game["fen"])
    tokens = [board.gib_token(move, game["style"], game["marks"]) for move in moves]
    lines = [f'[대회명 "{game["event"]}"]', '[대국장소 "탁복장기"]', f'[대국일자 "{game["date"]}"]',
             f'[회전 "{game["round"]}"]', f'[초대국자 "{game["cho"]}"]', f'[한대국자 "{game["han"]}"]']
    if "cho_setup" in game:
        lines += [f'[초차림 "{game["cho_setup"]}"]', f'[한차림 "{game["han_setup"]}"]']
    lines += ['[제한시간 "10"]', f'[총수 "{len(moves)}"]', f'[대국결과 "{result_text(result, board)}"]']
    if not game.get("moves_right_after_result"):
        lines.append("")
    numbered = []
    for number, token in enumerate(tokens, 1):
        text = f"{number}. {token}"
        if game.get("brackets"):
            text += f" <{(number * 7) % 40 + 1}>"
        numbered.append(text)
    lines += [" ".join(numbered[i:i + 4]) for i in range(0, len(numbered), 4)]
    return lines


def main():
    launcher = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "stockfish")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "resources", "samples", "sample.gib")
    standard = start_fen("HEEH", "heeh")
    first = start_fen(setup_letters("마상상마", "E", "H"), setup_letters("상마마상", "e", "h"))
    games = [
        dict(event="탁복 연습대국", date="2026.12.01", round="1", cho="탁복", han="페어리", fen=first,
             cho_setup="마상상마", han_setup="상마마상", style="hangul", marks=False, brackets=True, depth=2, plies=120),
        dict(event="탁복 연습대국", date="2026.12.02", round="2", cho="페어리", han="탁복", fen=first,
             cho_setup="마상상마", han_setup="상마마상", style="hanja", marks=True, depth=1, plies=70),
        dict(event="접장기 연습", date="2026.12.03", round="1", cho="하수", han="고수",
             fen=standard.replace("rhea1aehr", "rh1a1a1hr"), cho_setup="마상상마", han_setup="",
             style="hangul", marks=False, depth=2, plies=50),
        dict(event="탁복 연습대국", date="2026.12.04", round="3", cho="탁복", han="페어리",
             fen=start_fen(setup_letters("상마상마", "E", "H"), setup_letters("마상마상", "e", "h")),
             cho_setup="상마상마", han_setup="마상마상", style="hangul", marks=False,
             moves_right_after_result=True, depth=3, plies=120),
    ]
    engine = Engine(launcher)
    lines = []
    for game in games:
        moves, result = engine.play(game["fen"], game["depth"], game["plies"])
        if lines:
            lines.append("")
        lines += game_lines(game, moves, result)
        print(f'{game["event"]} {game["round"]}: {len(moves)} moves, result {result}', file=sys.stderr)
    engine.quit()
    os.makedirs(os.path.dirname(output), exist_ok=True)
    with open(output, "wb") as file:
        file.write(("\r\n".join(lines) + "\r\n").encode("cp949"))


if __name__ == "__main__":
    main()
