#!/usr/bin/python3
"""Draws all of Tabok Janggi's pictures from scratch.

It writes the eight board pictures (resources/images/janggiboard0..7.png,
882 x 980, squares of 98 px), the five piece sheets
(resources/images/janggipieces0..4.png, 7 x 2 cells of 99 px: Han's pieces on
the top row, Cho's below, in piece-code order), and under resources/pictures
the 128 px logo, the 328 x 204 splash picture, the three 202 x 103 game-over
pictures and the three 16 px tab icons of the setup chooser. Textures come from
seeded noise, so every run writes the same files. Text uses Debian's Noto CJK
and DejaVu fonts. Run it from anywhere with Debian's Python and Pillow:

    apt-get install -y python3-pil fonts-noto-cjk fonts-dejavu-core
    /usr/bin/python3 tools/make_artwork.py
"""

import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

ROOT = Path(__file__).resolve().parent.parent
IMAGES = ROOT / "resources" / "images"
PICTURES = ROOT / "resources" / "pictures"

NOTO = Path("/usr/share/fonts/opentype/noto")
DEJAVU = Path("/usr/share/fonts/truetype/dejavu")
KR_FACE = 1  # Korean face inside the Noto CJK collections

SQUARE = 98
FILES, RANKS = 9, 10
CELL = SQUARE + 1  # the program cuts (cell - 1) pixels from each sheet cell
SS = 4             # supersampling factor for antialiased drawing

HAN_RED = (178, 24, 24)
CHO_BLUE = (18, 62, 160)


def font(name, size, index=0):
    if name.endswith(".ttc"):
        return ImageFont.truetype(str(NOTO / name), size, index=index)
    return ImageFont.truetype(str(DEJAVU / name), size)


def save(img, path, colours=0):
    """Writes a PNG; `colours` > 0 stores it as a palette picture."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if colours:
        img = img.convert("RGB").quantize(colours, method=Image.Quantize.MAXCOVERAGE,
                                           dither=Image.Dither.NONE)
    img.save(path, optimize=True)


def downsample(img, factor=SS):
    """Box-filters an RGBA picture with premultiplied alpha."""
    return img.convert("RGBa").reduce(factor).convert("RGBA")


# ---------------------------------------------------------------- textures

def value_noise(size, cells, rng):
    """Smooth noise: random values on a cells[0] x cells[1] grid, bicubic."""
    cw, ch = max(1, cells[0]), max(1, cells[1])
    grid = Image.frombytes("L", (cw + 3, ch + 3), rng.randbytes((cw + 3) * (ch + 3)))
    return grid.resize(size, Image.Resampling.BICUBIC, box=(1, 1, cw + 1, ch + 1))


def fractal_noise(size, cells, rng, octaves=4, gain=0.5):
    result = value_noise(size, cells, rng)
    weight = 1.0
    total = 1.0
    for octave in range(1, octaves):
        weight *= gain
        total += weight
        layer = value_noise(size, (cells[0] << octave, cells[1] << octave), rng)
        result = Image.blend(result, layer, weight / total)
    return ImageOps.autocontrast(result, cutoff=0.5)


def grain(size, rng, scale=2):
    """Fine speckle, drawn at 1/scale resolution and smoothed up."""
    small = (size[0] // scale, size[1] // scale)
    noise = Image.frombytes("L", small, rng.randbytes(small[0] * small[1]))
    return noise.resize(size, Image.Resampling.BICUBIC)


def lut(fn):
    return [max(0, min(255, round(fn(v / 255.0) * 255))) for v in range(256)]


def mix(a, b, weight_b):
    return Image.blend(a, b, weight_b)


def colourise(grey, dark, light):
    return ImageOps.colorize(grey, dark, light)


def wood(size, rng, dark, light, rings=22.0, wander=(2, 5)):
    """Wood: long, gently waving grain lines across the width, with streaks."""
    ramp = Image.linear_gradient("L").resize(size, Image.Resampling.BILINEAR)
    warp = fractal_noise(size, wander, rng, octaves=3)
    position = mix(ramp, warp, 0.14)
    bands = position.point(lut(lambda v: 1 - 0.8 * (0.5 + 0.5 * math.sin(v * rings * 2 * math.pi)) ** 5))
    bands = bands.filter(ImageFilter.GaussianBlur(0.8))
    streaks = ImageOps.autocontrast(value_noise(size, (6, size[1] // 4), rng))
    tone = fractal_noise(size, (2, 3), rng, octaves=2)
    grey = mix(mix(bands, streaks, 0.3), tone, 0.3)
    grey = ImageOps.autocontrast(grey, cutoff=0.3)
    return colourise(grey, dark, light)


def paper(size, rng):
    base = colourise(fractal_noise(size, (5, 5), rng, octaves=4), (226, 215, 190), (246, 240, 224))
    fibres = Image.new("L", size, 0)
    draw = ImageDraw.Draw(fibres)
    for _ in range(900):
        x, y = rng.uniform(0, size[0]), rng.uniform(0, size[1])
        angle = rng.uniform(0, math.pi)
        step = rng.uniform(2, 8)
        points = [(x, y)]
        for _ in range(5):
            angle += rng.uniform(-0.3, 0.3)
            x, y = x + step * math.cos(angle), y + step * math.sin(angle)
            points.append((x, y))
        draw.line(points, fill=rng.randint(50, 110), width=1)
    fibres = fibres.filter(ImageFilter.GaussianBlur(0.6))
    return Image.composite(Image.new("RGB", size, (196, 182, 150)), base, fibres)


def felt(size, rng):
    fine = ImageOps.autocontrast(grain(size, rng, scale=3), cutoff=1)
    low = fractal_noise(size, (4, 4), rng, octaves=3)
    grey = mix(low, fine, 0.22)
    return colourise(grey, (22, 78, 44), (58, 128, 78))


def slate(size, rng):
    low = fractal_noise(size, (3, 4), rng, octaves=4, gain=0.55)
    layered = value_noise(size, (2, 40), rng)
    fine = grain(size, rng, scale=3)
    grey = mix(mix(low, layered, 0.25), fine, 0.12)
    grey = ImageOps.autocontrast(grey, cutoff=0.5)
    return colourise(grey, (36, 42, 50), (78, 88, 98))


def marble(size, rng):
    """White marble: a few thin grey veins that wander diagonally."""
    base = colourise(fractal_noise(size, (4, 4), rng, octaves=3), (224, 222, 216), (247, 246, 242))
    ramp = Image.linear_gradient("L").rotate(-35, resample=Image.Resampling.BILINEAR, expand=True)
    ramp = ImageOps.autocontrast(ramp.resize(size, Image.Resampling.BILINEAR))
    warp = fractal_noise(size, (3, 3), rng, octaves=5, gain=0.6)
    position = mix(ramp, warp, 0.45)
    veins = position.point(lut(lambda v: (1 - abs(math.sin(v * 3.5 * math.pi))) ** 14))
    fine_warp = mix(position, fractal_noise(size, (6, 6), rng, octaves=3), 0.3)
    fine = fine_warp.point(lut(lambda v: 0.45 * (1 - abs(math.sin(v * 9 * math.pi))) ** 24))
    veins = ImageChops.lighter(veins, fine).filter(ImageFilter.GaussianBlur(0.9))
    return Image.composite(Image.new("RGB", size, (120, 124, 134)), base, veins.point(lambda v: v * 7 // 10))


def linen(size, rng):
    """Woven cloth: thin threads both ways, with uneven slubs."""
    w, h = size
    weft = value_noise(size, (w // 24, h // 2), rng)
    warp = value_noise(size, (w // 2, h // 24), rng)
    weave = ImageOps.autocontrast(mix(weft, warp, 0.5), cutoff=0.5)
    low = fractal_noise(size, (4, 5), rng, octaves=3)
    grey = ImageOps.autocontrast(mix(low, weave, 0.3), cutoff=0.5)
    return colourise(grey, (184, 166, 132), (224, 210, 180))


def vignette(img, strength):
    """Darkens the picture slightly toward its corners."""
    falloff = Image.radial_gradient("L").resize(img.size, Image.Resampling.BICUBIC)
    falloff = falloff.point(lut(lambda v: max(0.0, v - 0.35) / 0.65 * strength))
    return Image.composite(Image.new(img.mode, img.size, 0), img, falloff)


# ----------------------------------------------------------------- boards

def board_lines_mask(border_width, line_width, marks):
    """The grid through the square centres, palace diagonals and start marks."""
    w, h = FILES * SQUARE * SS, RANKS * SQUARE * SS
    mask = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(mask)

    def point(col, row):
        return ((SQUARE // 2 + SQUARE * col) * SS, (SQUARE // 2 + SQUARE * row) * SS)

    def straight(p0, p1, width):
        half = width * SS / 2
        draw.rectangle((min(p0[0], p1[0]) - half, min(p0[1], p1[1]) - half,
                        max(p0[0], p1[0]) + half - 1, max(p0[1], p1[1]) + half - 1), fill=255)

    def diagonal(p0, p1, width):
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * width * SS / 2, dx / length * width * SS / 2
        draw.polygon([(p0[0] + nx, p0[1] + ny), (p1[0] + nx, p1[1] + ny),
                      (p1[0] - nx, p1[1] - ny), (p0[0] - nx, p0[1] - ny)], fill=255)

    for row in range(RANKS):
        edge = row in (0, RANKS - 1)
        straight(point(0, row), point(FILES - 1, row), border_width if edge else line_width)
    for col in range(FILES):
        edge = col in (0, FILES - 1)
        straight(point(col, 0), point(col, RANKS - 1), border_width if edge else line_width)
    for top in (0, 7):
        diagonal(point(3, top), point(5, top + 2), line_width)
        diagonal(point(5, top), point(3, top + 2), line_width)

    if marks:
        gap, arm, width = 6 * SS, 13 * SS, line_width * SS * 0.8
        points = [(c, r) for r in (2, 7) for c in (1, 7)]
        points += [(c, r) for r in (3, 6) for c in range(0, FILES, 2)]
        for col, row in points:
            x, y = point(col, row)
            for sx in (-1, 1):
                if (col == 0 and sx < 0) or (col == FILES - 1 and sx > 0):
                    continue
                for sy in (-1, 1):
                    cx, cy = x + sx * gap, y + sy * gap
                    draw.rectangle(_box(cx, cy - sy * width / 2, cx + sx * arm, cy + sy * width / 2), fill=255)
                    draw.rectangle(_box(cx - sx * width / 2, cy, cx + sx * width / 2, cy + sy * arm), fill=255)
    return mask.reduce(SS)


def _box(x0, y0, x1, y1):
    return (min(x0, x1), min(y0, y1), max(x0, x1) - 1, max(y0, y1) - 1)


BOARDS = [
    # name, texture, line colour, border and line width, cross marks, vignette
    ("light wood", lambda s, r: wood(s, r, (196, 150, 96), (236, 200, 148)), (62, 38, 20), 4, 2, True, 0.18),
    ("dark wood", lambda s, r: wood(s, r, (62, 36, 20), (120, 76, 44), rings=16), (236, 214, 168), 4, 2, True, 0.3),
    ("paper", paper, (36, 32, 30), 4, 2, True, 0.12),
    ("green felt", felt, (238, 232, 200), 4, 2, False, 0.35),
    ("dark slate", slate, (214, 220, 228), 4, 2, True, 0.3),
    ("kaya wood", lambda s, r: wood(s, r, (206, 146, 62), (242, 196, 110), rings=28, wander=(3, 4)),
     (84, 40, 14), 4, 2, False, 0.2),
    ("marble", marble, (60, 62, 74), 4, 2, True, 0.1),
    ("linen", linen, (98, 40, 30), 4, 2, False, 0.2),
]


def make_board(index):
    _, texture, line_colour, border, line, marks, dim = BOARDS[index]
    rng = random.Random(1000 + index)
    size = (FILES * SQUARE, RANKS * SQUARE)
    base = vignette(texture(size, rng), dim)
    lines = board_lines_mask(border, line, marks)
    return Image.composite(Image.new("RGB", size, line_colour), base, lines)


# ----------------------------------------------------------------- pieces

HANJA = ["漢車包馬象士兵", "楚車包馬象士卒"]
HANGUL = ["한차포마상사병", "초차포마상사졸"]
# half the width across flats, in pixels of a 98 px square, per kind
HALF_WIDTH = [43.0, 38.5, 38.5, 38.5, 38.5, 32.0, 32.0]


def octagon(cx, cy, half_width):
    radius = half_width / math.cos(math.pi / 8)
    return [(cx + radius * math.cos(math.pi / 8 + k * math.pi / 4),
             cy + radius * math.sin(math.pi / 8 + k * math.pi / 4)) for k in range(8)]


def shape_mask(size, polygon):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).polygon(polygon, fill=255)
    return mask


def linear_gradient(size, top, bottom):
    ramp = Image.linear_gradient("L").resize(size, Image.Resampling.BILINEAR)
    return ImageOps.colorize(ramp, top, bottom)


def ring_mask(size, cx, cy, half_width, thickness):
    outer = shape_mask(size, octagon(cx, cy, half_width))
    inner = shape_mask(size, octagon(cx, cy, half_width - thickness))
    return ImageChops.subtract(outer, inner)


def glyph_layer(size, text, face, box, cx, cy, colour):
    """Text centred on (cx, cy), scaled so its ink fits a box x box square."""
    probe = ImageFont.truetype(face[0], 200, index=face[1])
    left, top, right, bottom = probe.getbbox(text)
    scale = box / max(right - left, bottom - top)
    fnt = ImageFont.truetype(face[0], max(8, round(200 * scale)), index=face[1])
    left, top, right, bottom = fnt.getbbox(text)
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).text((cx - (left + right) / 2, cy - (top + bottom) / 2), text, font=fnt, fill=255)
    layer = Image.new("RGBA", size, colour[:3] + (0,))
    opacity = colour[3] if len(colour) > 3 else 255
    layer.putalpha(mask if opacity == 255 else mask.point(lambda v: v * opacity // 255))
    return layer, mask


def piece(style, side, kind, rng):
    """One sheet cell, drawn at SS times its size."""
    size = (CELL * SS, CELL * SS)
    cx = cy = SQUARE / 2 * SS
    half = HALF_WIDTH[kind] * SS
    thick = style["thickness"] * SS
    img = Image.new("RGBA", size, (0, 0, 0, 0))

    if style["shadow"]:
        shadow = shape_mask(size, octagon(cx + 1.2 * SS, cy + thick + 1.6 * SS, half))
        shadow = shadow.filter(ImageFilter.GaussianBlur(1.6 * SS)).point(lambda v: v * style["shadow"] // 255)
        img.paste((0, 0, 0, 255), (0, 0), shadow)

    face_cy = cy - thick / 2
    if thick:
        body = Image.new("L", size, 0)
        draw = ImageDraw.Draw(body)
        for step in range(int(thick) + 1):
            draw.polygon(octagon(cx, face_cy + step, half), fill=255)
        img.paste(style["edge"](side) + (255,), (0, 0), body)

    face_mask = shape_mask(size, octagon(cx, face_cy, half))
    top_colour, bottom_colour = style["face"](side)
    face = linear_gradient(size, top_colour, bottom_colour)
    if style.get("grain"):
        streaks = value_noise(size, (3, 70), rng)
        streaks = ImageOps.autocontrast(streaks).point(lambda v: 128 + (v - 128) * style["grain"] // 100)
        face = ImageChops.overlay(face, Image.merge("RGB", (streaks,) * 3))
    img.paste(face, (0, 0), face_mask)

    if style.get("outline"):
        colour, width = style["outline"](side)
        img.paste(colour + (255,), (0, 0), ring_mask(size, cx, face_cy, half, width * SS))
    if style.get("ring"):
        colour, inset, width = style["ring"](side)
        img.paste(colour + (255,), (0, 0), ring_mask(size, cx, face_cy, half - inset * SS, width * SS))
    if style.get("bevel"):
        light = ring_mask(size, cx, face_cy, half, 1.0 * SS)
        upper = Image.linear_gradient("L").rotate(180).resize(size).point(lambda v: v * style["bevel"] // 255)
        img.paste((255, 255, 255, 255), (0, 0), ImageChops.multiply(light, upper))

    text = style["letters"][side][kind]
    box = half * 2 * style["text_scale"][kind > 4]
    glyph_cy = face_cy + style.get("text_shift", 0) * SS
    if style.get("emboss"):
        relief, _ = glyph_layer(size, text, style["font"], box, cx, glyph_cy + 0.9 * SS, style["emboss"])
        img.alpha_composite(relief)
    glyph, glyph_mask = glyph_layer(size, text, style["font"], box, cx, glyph_cy, style["ink"](side))
    if style.get("halo"):
        halo = glyph_mask.filter(ImageFilter.MaxFilter(2 * int(style["halo"][1] * SS) + 1))
        img.paste(style["halo"][0] + (255,), (0, 0), ImageChops.multiply(halo, face_mask))
    img.alpha_composite(glyph)
    return img


def by_side(han, cho):
    return lambda side: han if side == 0 else cho


SERIF_KR = (str(NOTO / "NotoSerifCJK-Bold.ttc"), KR_FACE)
SANS_KR = (str(NOTO / "NotoSansCJK-Bold.ttc"), KR_FACE)

PIECE_STYLES = [
    {   # classic: ivory octagon, boxwood edge, red and blue ink
        "letters": HANJA, "font": SERIF_KR, "text_scale": (0.66, 0.70),
        "thickness": 2.5, "shadow": 120, "grain": 18, "bevel": 150,
        "face": lambda side: ((246, 234, 204), (224, 204, 160)),
        "edge": lambda side: (150, 112, 66),
        "ring": by_side(((178, 24, 24), 3.2, 0.9), ((18, 62, 160), 3.2, 0.9)),
        "ink": by_side(HAN_RED, CHO_BLUE),
        "emboss": (255, 255, 255, 150),
    },
    {   # dark wood with bright lettering
        "letters": HANJA, "font": SERIF_KR, "text_scale": (0.66, 0.70),
        "thickness": 2.5, "shadow": 140, "grain": 30, "bevel": 90,
        "face": lambda side: ((112, 70, 40), (74, 44, 24)),
        "edge": lambda side: (42, 24, 12),
        "ring": lambda side: ((206, 170, 104), 3.0, 1.0),
        "ink": by_side((255, 104, 84), (120, 196, 255)),
        "halo": ((40, 22, 10), 1.2),
    },
    {   # flat modern: white face, thick coloured rim, sans lettering
        "letters": HANJA, "font": SANS_KR, "text_scale": (0.62, 0.66),
        "thickness": 0, "shadow": 90,
        "face": lambda side: ((252, 252, 250), (240, 240, 236)),
        "outline": by_side(((206, 40, 40), 3.2), ((30, 96, 200), 3.2)),
        "ink": by_side((206, 40, 40), (30, 96, 200)),
    },
    {   # Hangul lettering on pale maple
        "letters": HANGUL, "font": SANS_KR, "text_scale": (0.64, 0.68), "text_shift": -0.5,
        "thickness": 2.5, "shadow": 120, "grain": 14, "bevel": 150,
        "face": lambda side: ((250, 240, 218), (232, 214, 176)),
        "edge": lambda side: (166, 126, 78),
        "ink": by_side(HAN_RED, (0, 92, 128)),
        "ring": by_side(((178, 24, 24), 3.2, 0.9), ((0, 92, 128), 3.2, 0.9)),
        "emboss": (255, 255, 255, 150),
    },
    {   # lacquer: coloured pieces with ivory lettering
        "letters": HANJA, "font": SERIF_KR, "text_scale": (0.64, 0.68),
        "thickness": 2.5, "shadow": 130, "bevel": 110,
        "face": by_side(((200, 48, 42), (150, 20, 20)), ((42, 92, 186), (18, 52, 132))),
        "edge": by_side((96, 10, 10), (10, 30, 84)),
        "ring": lambda side: ((246, 232, 196), 3.0, 0.9),
        "ink": lambda side: (250, 244, 226),
    },
]


def make_piece_sheet(index):
    style = PIECE_STYLES[index]
    rng = random.Random(2000 + index)
    sheet = Image.new("RGBA", (7 * CELL, 2 * CELL), (0, 0, 0, 0))
    for side in (0, 1):
        for kind in range(7):
            cell = downsample(piece(style, side, kind, rng))
            # the program leaves out the last pixel column and row of a cell
            cell.paste((0, 0, 0, 0), (CELL - 1, 0, CELL, CELL))
            cell.paste((0, 0, 0, 0), (0, CELL - 1, CELL, CELL))
            sheet.paste(cell, (kind * CELL, side * CELL))
    return sheet


# ------------------------------------------------------- logo and windows

def logo(size):
    """A palace on an ivory piece: Han's character above, Cho's below."""
    big = size * SS
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    c = big / 2
    half = big * 0.44
    thick = big * 0.035
    shadow = shape_mask(img.size, octagon(c + big * 0.01, c + thick + big * 0.015, half))
    img.paste((0, 0, 0, 255), (0, 0), shadow.filter(ImageFilter.GaussianBlur(big * 0.012)).point(lambda v: v // 2))
    body = Image.new("L", img.size, 0)
    draw = ImageDraw.Draw(body)
    for step in range(int(thick) + 1):
        draw.polygon(octagon(c, c - thick / 2 + step, half), fill=255)
    img.paste((140, 100, 56, 255), (0, 0), body)
    face_cy = c - thick / 2
    face_mask = shape_mask(img.size, octagon(c, face_cy, half))
    img.paste(linear_gradient(img.size, (248, 238, 210), (226, 204, 160)), (0, 0), face_mask)
    img.paste((178, 24, 24, 255), (0, 0), ring_mask(img.size, c, face_cy, half * 0.92, big * 0.012))

    palace = Image.new("L", img.size, 0)
    draw = ImageDraw.Draw(palace)
    span = half * 0.62
    x0, y0, x1, y1 = c - span, face_cy - span, c + span, face_cy + span
    width = max(1, round(big * 0.012))
    draw.rectangle((x0, y0, x1, y1), outline=255, width=width)
    draw.line((x0, y0, x1, y1), fill=255, width=width)
    draw.line((x1, y0, x0, y1), fill=255, width=width)
    draw.line((x0, face_cy, x1, face_cy), fill=255, width=width)
    draw.line((c, y0, c, y1), fill=255, width=width)
    img.paste((128, 92, 52, 255), (0, 0), palace)

    box = half * 0.66
    for text, colour, dx, dy in (("漢", HAN_RED, -1, -1), ("楚", CHO_BLUE, 1, 1)):
        gx, gy = c + dx * span / 2, face_cy + dy * span / 2
        disc = Image.new("L", img.size, 0)
        r = box * 0.62
        ImageDraw.Draw(disc).ellipse((gx - r, gy - r, gx + r, gy + r), fill=255)
        img.paste((250, 242, 220, 255), (0, 0), disc)
        img.paste(colour + (255,), (0, 0), ring_mask_circle(img.size, gx, gy, r, big * 0.01))
        glyph, _ = glyph_layer(img.size, text, SERIF_KR, box * 0.78, gx, gy, colour)
        img.alpha_composite(glyph)
    return downsample(img)


def ring_mask_circle(size, cx, cy, radius, width):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).ellipse((cx - radius, cy - radius, cx + radius, cy + radius),
                                 outline=255, width=max(1, round(width)))
    return mask


def draw_text(img, xy, text, fnt, colour, anchor="la", shadow=None):
    draw = ImageDraw.Draw(img)
    if shadow:
        draw.text((xy[0] + 1, xy[1] + 1), text, font=fnt, fill=shadow, anchor=anchor)
    draw.text(xy, text, font=fnt, fill=colour, anchor=anchor)


def splash(logo_img):
    """328 x 204; the window puts its release date at (252, 28), right-aligned."""
    w, h = 328, 204
    rng = random.Random(3000)
    img = vignette(wood((w, h), rng, (206, 160, 100), (240, 208, 156), rings=8), 0.25).convert("RGBA")
    band = Image.new("RGBA", (w, 40), (70, 34, 16, 235))
    img.alpha_composite(band, (0, h - 40))
    img.alpha_composite(logo_img.resize((108, 108), Image.Resampling.LANCZOS), (12, 34))
    title = font("DejaVuSerif-Bold.ttf", 34)
    draw_text(img, (130, 52), "Tabok", title, (96, 22, 16), shadow=(255, 240, 210))
    draw_text(img, (130, 90), "Janggi", title, (20, 50, 130), shadow=(255, 240, 210))
    draw_text(img, (132, 134), "장기 · 將棋", font("NotoSansCJK-Bold.ttc", 13, KR_FACE), (96, 58, 30))
    draw_text(img, (w // 2, h - 20), "Play Janggi (Korean chess) against Fairy-Stockfish",
              font("DejaVuSans-Bold.ttf", 11), (250, 236, 206), anchor="mm")
    return img.convert("RGB")


def gameover(text, colour, logo_img):
    w, h = 202, 103
    rng = random.Random(4000)
    grey = fractal_noise((w, h), (3, 2), rng, octaves=4)
    img = vignette(colourise(grey, (16, 18, 24), (44, 48, 60)), 0.5).convert("RGBA")
    mark = logo_img.resize((34, 34), Image.Resampling.LANCZOS)
    img.alpha_composite(mark, (w - 38, 4))
    big = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    fnt = font("NotoSansCJK-Bold.ttc", 34 * SS, KR_FACE)
    draw = ImageDraw.Draw(big)
    centre = (w * SS // 2 - 4 * SS, h * SS // 2 + 6 * SS)
    draw.text(centre, text, font=fnt, anchor="mm", fill=(0, 0, 0, 200),
              stroke_width=3 * SS, stroke_fill=(0, 0, 0, 200))
    draw.text(centre, text, font=fnt, anchor="mm", fill=colour + (255,),
              stroke_width=1 * SS, stroke_fill=(255, 255, 255, 230))
    img.alpha_composite(downsample(big))
    return img.convert("RGB")


def tab_icon(kind):
    size = 16 * 8
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    if kind == "book":
        draw = ImageDraw.Draw(img)
        draw.rounded_rectangle((26, 86, 114, 122), radius=8, fill=(16, 44, 116))
        draw.rectangle((34, 88, 110, 112), fill=(250, 250, 246))
        for y in (94, 100, 106):
            draw.line((36, y, 108, y), fill=(180, 186, 200), width=2)
        draw.rounded_rectangle((18, 6, 108, 96), radius=8, fill=(34, 90, 200))
        draw.rectangle((18, 6, 36, 122), fill=(16, 44, 116))
        draw.rectangle((52, 26, 96, 42), fill=(236, 242, 252))
    else:
        text, colour = ("楚", CHO_BLUE) if kind == "cho" else ("漢", HAN_RED)
        glyph, _ = glyph_layer(img.size, text, SANS_KR, size * 0.96, size / 2, size / 2, colour)
        img.alpha_composite(glyph)
    return img.convert("RGBa").reduce(8).convert("RGBA")


def main():
    for index in range(len(BOARDS)):
        save(make_board(index), IMAGES / f"janggiboard{index}.png", colours=128)
    for index in range(len(PIECE_STYLES)):
        save(make_piece_sheet(index), IMAGES / f"janggipieces{index}.png")
    logo_img = logo(128)
    save(logo_img, PICTURES / "logo.png")
    save(splash(logo_img), PICTURES / "splash.png")
    save(gameover("초 승리!", (70, 140, 255), logo_img), PICTURES / "gameover_cho.png")
    save(gameover("한 승리!", (240, 56, 48), logo_img), PICTURES / "gameover_han.png")
    save(gameover("무승부!", (64, 200, 96), logo_img), PICTURES / "gameover_draw.png")
    for kind in ("cho", "han", "book"):
        save(tab_icon(kind), PICTURES / f"tab_{kind}.png")


if __name__ == "__main__":
    main()
