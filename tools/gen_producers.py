#!/usr/bin/env python3
"""Generate the producer, biome and comrade tables in data/ from a compact design.

The economy is described by a handful of growth factors (DESIGN below); this tool
turns them into data/producers.json, data/biomes.json and data/comrades.json,
merges the producer names into data/i18n/{en,ru}.json, and plays the early game
with a greedy bot so that a re-tuning shows at once what it does to the pacing.

    python3 tools/gen_producers.py            # write the files, print the simulated times
    python3 tools/gen_producers.py --check    # exit 1 if the committed files are stale
    python3 tools/gen_producers.py --sim-only # just the simulation

Python 3 standard library only.
"""

import argparse
import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"

# ---------------------------------------------------------------------------
# Design. Tier t = 1..10 inside a biome, biome b = 1..5, producer n = 10(b-1)+t.
# ---------------------------------------------------------------------------
DESIGN = {
    # Cycle length: the first producer is a one-second tap; each tier up is
    # slower, each biome a little slower again.
    "cycle_first": 1.0,
    "cycle_per_tier": 1.45,
    "cycle_per_biome": 1.25,
    # Per-unit yield grows with the cycle, so a unit of any tier delivers about
    # one lower unit per second while it runs: a high tier is a big, slow batch
    # rather than a better deal per second.
    "yield_per_second": 1.0,
    # Potato price of one unit: a hundredfold per tier, so that the early tiers
    # wait on potato; each biome counts its potato in a unit a thousand times
    # larger, so later tables read in bigger suffixes from the start.
    "potato_first": 3.0,
    "potato_per_tier": 100.0,
    "potato_per_biome": 1000.0,
    # Comrades are the brake: they accrue at about one per second early on,
    # so the comrade price caps how many units a player can buy, and with it
    # how fast the next producer opens.
    "comrades_first": 2.0,
    "comrades_per_tier": 1.6,
    "comrades_per_biome": 3.0,
    # Units of the producer below paid per unit bought (tiers 2..10).
    "lower_first": 10.0,
    "lower_per_tier": 1.3,
    # Count of a producer that opens the next one (tiers 1..9), rounded to 5.
    "open_first": 25,
    "open_per_tier": 1.15,
    "open_per_biome": 1.25,
    # Biome prices, in the previous biome's potato: each about the amount the
    # simulated diligent player holds at the time the pacing asks for.
    "biome_prices": {2: 1.0e14, 3: 1.0e30, 4: 1.0e36, 5: 1.0e44},
}

TICKER_PERIOD = 1.0  # seconds per comrade tick

# Suffix table: " ", K, M, B, T, then AA..ZZ, AAA..ZZZ, ... up to ten letters.
SUFFIXES = ["", "K", "M", "B", "T"] + [
    chr(ord("A") + letter) * reps for reps in range(2, 11) for letter in range(26)
]

# (English, Russian, Russian as the object of a verb: "Купить …", "Открыть …").
# English needs no second form; Russian takes the accusative there.
NAMES = [
    # Biome 1: the farm
    ("Seed Potato", "Семенная картошка", "Семенную картошку"),
    ("Sprout", "Росток", "Росток"),
    ("Garden Bed", "Грядка", "Грядку"),
    ("Farmer", "Фермер", "Фермера"),
    ("Tractor", "Трактор", "Трактор"),
    ("Sprinkler Tower", "Поливальная вышка", "Поливальную вышку"),
    ("Greenhouse", "Теплица", "Теплицу"),
    ("Potato Barn", "Картофельный амбар", "Картофельный амбар"),
    ("Farm Cooperative", "Фермерский кооператив", "Фермерский кооператив"),
    ("Potato Valley", "Картофельная долина", "Картофельную долину"),
    # Biome 2: the fries kitchen
    ("Fry Basket", "Корзинка фри", "Корзинку фри"),
    ("Peeler", "Овощечистка", "Овощечистку"),
    ("Slicer", "Картофелерезка", "Картофелерезку"),
    ("Deep Fryer", "Фритюрница", "Фритюрницу"),
    ("Line Cook", "Повар на раздаче", "Повара на раздаче"),
    ("Sauce Station", "Соусная станция", "Соусную станцию"),
    ("Drive-Through Window", "Окно выдачи для машин", "Окно выдачи для машин"),
    ("Fries Truck", "Фургон картошки фри", "Фургон картошки фри"),
    ("Fry Kitchen Chain", "Сеть фри-кухонь", "Сеть фри-кухонь"),
    ("Golden Fries Boulevard", "Бульвар золотой фри", "Бульвар золотой фри"),
    # Biome 3: the crisps factory
    ("Crisp", "Чипс", "Чипс"),
    ("Crinkle Cutter", "Волнистый нож", "Волнистый нож"),
    ("Seasoning Drum", "Барабан приправ", "Барабан приправ"),
    ("Conveyor Belt", "Конвейер", "Конвейер"),
    ("Packing Robot", "Робот-упаковщик", "Робота-упаковщика"),
    ("Crunch Lab", "Лаборатория хруста", "Лабораторию хруста"),
    ("Crisps Plant", "Завод чипсов", "Завод чипсов"),
    ("Snack Freight Train", "Снековый товарняк", "Снековый товарняк"),
    ("Snack Harbour", "Снековый порт", "Снековый порт"),
    ("Crunchy Corporation", "Хрустящая корпорация", "Хрустящую корпорацию"),
    # Biome 4: mash and fine dining
    ("Mash Bowl", "Миска пюре", "Миску пюре"),
    ("Masher", "Толкушка", "Толкушку"),
    ("Gravy Boat", "Соусник", "Соусник"),
    ("Bistro", "Бистро", "Бистро"),
    ("Chef's Table", "Стол шефа", "Стол шефа"),
    ("Potato Café", "Картофельное кафе", "Картофельное кафе"),
    ("Restaurant Chain", "Сеть ресторанов", "Сеть ресторанов"),
    ("Culinary Academy", "Кулинарная академия", "Кулинарную академию"),
    ("Food Festival", "Фестиваль еды", "Фестиваль еды"),
    ("Gourmet Capital", "Столица гурманов", "Столицу гурманов"),
    # Biome 5: tubers in space
    ("Star Spud", "Звёздная картошка", "Звёздную картошку"),
    ("Hydroponic Pod", "Гидропонная капсула", "Гидропонную капсулу"),
    ("Tuber Lab", "Клубневая лаборатория", "Клубневую лабораторию"),
    ("Orbital Garden", "Орбитальный огород", "Орбитальный огород"),
    ("Rocket Silo", "Ракетная шахта", "Ракетную шахту"),
    ("Moon Farm", "Лунная ферма", "Лунную ферму"),
    ("Mars Colony", "Марсианская колония", "Марсианскую колонию"),
    ("Space Elevator", "Космический лифт", "Космический лифт"),
    ("Starship Fleet", "Звёздный флот", "Звёздный флот"),
    ("Galactic Tuber Empire", "Галактическая клубневая империя", "Галактическую клубневую империю"),
]

# A name after a count: (English plural, Russian after 2–4, Russian after 5–20).
# The singular above is the "one" form in both languages; Russian's "other"
# (fractions, which the game never shows) takes the 2–4 form.
COUNTED = [
    ("Seed Potatoes", "Семенные картошки", "Семенных картошек"),
    ("Sprouts", "Ростка", "Ростков"),
    ("Garden Beds", "Грядки", "Грядок"),
    ("Farmers", "Фермера", "Фермеров"),
    ("Tractors", "Трактора", "Тракторов"),
    ("Sprinkler Towers", "Поливальные вышки", "Поливальных вышек"),
    ("Greenhouses", "Теплицы", "Теплиц"),
    ("Potato Barns", "Картофельных амбара", "Картофельных амбаров"),
    ("Farm Cooperatives", "Фермерских кооператива", "Фермерских кооперативов"),
    ("Potato Valleys", "Картофельные долины", "Картофельных долин"),
    ("Fry Baskets", "Корзинки фри", "Корзинок фри"),
    ("Peelers", "Овощечистки", "Овощечисток"),
    ("Slicers", "Картофелерезки", "Картофелерезок"),
    ("Deep Fryers", "Фритюрницы", "Фритюрниц"),
    ("Line Cooks", "Повара на раздаче", "Поваров на раздаче"),
    ("Sauce Stations", "Соусные станции", "Соусных станций"),
    ("Drive-Through Windows", "Окна выдачи для машин", "Окон выдачи для машин"),
    ("Fries Trucks", "Фургона картошки фри", "Фургонов картошки фри"),
    ("Fry Kitchen Chains", "Сети фри-кухонь", "Сетей фри-кухонь"),
    ("Golden Fries Boulevards", "Бульвара золотой фри", "Бульваров золотой фри"),
    ("Crisps", "Чипса", "Чипсов"),
    ("Crinkle Cutters", "Волнистых ножа", "Волнистых ножей"),
    ("Seasoning Drums", "Барабана приправ", "Барабанов приправ"),
    ("Conveyor Belts", "Конвейера", "Конвейеров"),
    ("Packing Robots", "Робота-упаковщика", "Роботов-упаковщиков"),
    ("Crunch Labs", "Лаборатории хруста", "Лабораторий хруста"),
    ("Crisps Plants", "Завода чипсов", "Заводов чипсов"),
    ("Snack Freight Trains", "Снековых товарняка", "Снековых товарняков"),
    ("Snack Harbours", "Снековых порта", "Снековых портов"),
    ("Crunchy Corporations", "Хрустящие корпорации", "Хрустящих корпораций"),
    ("Mash Bowls", "Миски пюре", "Мисок пюре"),
    ("Mashers", "Толкушки", "Толкушек"),
    ("Gravy Boats", "Соусника", "Соусников"),
    ("Bistros", "Бистро", "Бистро"),
    ("Chef's Tables", "Стола шефа", "Столов шефа"),
    ("Potato Cafés", "Картофельных кафе", "Картофельных кафе"),
    ("Restaurant Chains", "Сети ресторанов", "Сетей ресторанов"),
    ("Culinary Academies", "Кулинарные академии", "Кулинарных академий"),
    ("Food Festivals", "Фестиваля еды", "Фестивалей еды"),
    ("Gourmet Capitals", "Столицы гурманов", "Столиц гурманов"),
    ("Star Spuds", "Звёздные картошки", "Звёздных картошек"),
    ("Hydroponic Pods", "Гидропонные капсулы", "Гидропонных капсул"),
    ("Tuber Labs", "Клубневые лаборатории", "Клубневых лабораторий"),
    ("Orbital Gardens", "Орбитальных огорода", "Орбитальных огородов"),
    ("Rocket Silos", "Ракетные шахты", "Ракетных шахт"),
    ("Moon Farms", "Лунные фермы", "Лунных ферм"),
    ("Mars Colonies", "Марсианские колонии", "Марсианских колоний"),
    ("Space Elevators", "Космических лифта", "Космических лифтов"),
    ("Starship Fleets", "Звёздных флота", "Звёздных флотов"),
    ("Galactic Tuber Empires", "Галактические клубневые империи", "Галактических клубневых империй"),
]
assert len(COUNTED) == len(NAMES)


def counted_forms(lang, forms):
    """The "few", "many" and "other" texts of one name in one language."""
    plural, few, many = forms
    if lang == "en":
        return {"few": plural, "many": plural, "other": plural}
    return {"few": few, "many": many, "other": few}


UI_TEXTS = {
    "Localization.buy": ("Buy", "Купить"),
    "Localization.get": ("Get", "Нужно"),
    "Localization.unlock": ("Unlock", "Открыть"),
    # Exactly four characters: the rate label is read back by dropping them.
    "Localization.sec": ("/sec", "/сек"),
    "Localization.day": ("d", "д"),
    "Localization.hour": ("h", "ч"),
    "Localization.min": ("m", "м"),
    "Localization.sec_2": ("s", "с"),
    "Localization.rank": ("Rank", "Ранг"),
}


# ---------------------------------------------------------------------------
# Number formatting
# ---------------------------------------------------------------------------
def round_sig(x, digits):
    if x == 0:
        return 0.0
    return round(x, digits - 1 - int(math.floor(math.log10(abs(x)))))


def suffix_text(value, digits=2):
    """A positive quantity as canonical suffix text: mantissa below 1000,
    `digits` significant digits, no trailing blank ("1.5K", "30", "2AA")."""
    value = round_sig(float(value), digits)
    rank = 0
    while value >= 1000 and rank + 1 < len(SUFFIXES):
        value /= 1000
        rank += 1
    value = round_sig(value, digits)
    if value >= 1000:  # rounding carried over
        value /= 1000
        rank += 1
    mantissa = f"{value:.3f}".rstrip("0").rstrip(".")
    return mantissa + SUFFIXES[rank]


def parse_suffix(text):
    text = text.strip()
    for k in range(min(10, len(text)), -1, -1):
        head, tail = text[: len(text) - k], text[len(text) - k:]
        if tail in SUFFIXES:
            try:
                return float(head) * 1000.0 ** SUFFIXES.index(tail)
            except ValueError:
                continue
    raise ValueError(text)


# ---------------------------------------------------------------------------
# Table
# ---------------------------------------------------------------------------
def build_table(d=DESIGN):
    producers = []
    for n in range(1, 51):
        b = (n - 1) // 10 + 1
        t = (n - 1) % 10 + 1
        cycle = d["cycle_first"] * d["cycle_per_tier"] ** (t - 1) * d["cycle_per_biome"] ** (b - 1)
        cycle = round_sig(cycle, 2)
        yld = d["yield_per_second"] * cycle
        if t == 1:  # the first tier delivers potato, counted in the biome's unit
            yld *= d["potato_per_biome"] ** (b - 1)
        # Whole units below a thousand: the output label shows count x yield.
        yld = suffix_text(max(1, round(yld)) if yld < 1000 else yld, 2)
        potato = d["potato_first"] * d["potato_per_tier"] ** (t - 1) * d["potato_per_biome"] ** (b - 1)
        comrades = d["comrades_first"] * d["comrades_per_tier"] ** (t - 1) * d["comrades_per_biome"] ** (b - 1)
        entry = {
            "name": f"Card_{n}",
            "timeForNewObject": cycle,
            "countPrevioslyForOne": yld,
            "cell_potato": suffix_text(potato, 2),
            "cell_comrads": suffix_text(max(1, round(comrades)), 2),
            "cell_previosly": "0" if t == 1 else suffix_text(
                round(d["lower_first"] * d["lower_per_tier"] ** (t - 2)), 2),
        }
        if t < 10:
            need = d["open_first"] * d["open_per_tier"] ** (t - 1) * d["open_per_biome"] ** (b - 1)
            entry["forOpenNext"] = int(5 * round(need / 5))
        entry["title"] = {"en": NAMES[n - 1][0], "ru": NAMES[n - 1][1]}
        entry["titleAsObject"] = {"en": NAMES[n - 1][0], "ru": NAMES[n - 1][2]}
        producers.append(entry)
    biomes = [{"biome": k, "price": suffix_text(p, 2)} for k, p in sorted(d["biome_prices"].items())]
    return producers, biomes


# ---------------------------------------------------------------------------
# Simulation: a greedy player on a fresh install, no cards, no missions.
# ---------------------------------------------------------------------------
class Player:
    def __init__(self, name, reaction, taps_per_second):
        self.name = name
        self.reaction = reaction              # seconds between a cycle's end and the next tap
        self.taps_per_second = taps_per_second


PLAYERS = [
    Player("diligent (taps every idle card after 0.3 s, up to 4 taps/s)", 0.3, 4.0),
    Player("casual (1 s to react, up to 1.5 taps/s)", 1.0, 1.5),
]


def simulate(producers, biomes, player, horizon=24 * 3600.0, dt=0.05):
    """Play until the last producer opens or the horizon passes.

    Returns the first time of each event and a per-minute sample of the
    selected biome's potato and the comrade rate.

    Rules, as the game applies them (approximately):
      * only the selected biome's producers run; the bot works the newest biome;
      * a producer without auto mode runs one cycle per tap; its output is
        per-unit yield x count, delivered to the producer below (or potato);
      * comrades: +rate every period (+ about one frame); rate = 1 + sum over
        biomes of N x upgrades bought there; upgrade costs 5K, then x1000;
      * buying checks run every 0.5 s; one unit costs potato + comrades (+ lower
        units above the first tier); the bot buys on every check, top tier first:
        the whole affordable amount for the tier that still has to open the next
        producer, half of it (the "50%" mode) for the others, which only spend
        what is left above the price of one unit of the top tier;
      * a comrade upgrade of the worked biome and the next biome are bought as
        soon as the potato covers them;
      * a purchase that lifts a count to forOpenNext opens the next producer
        with one unit; buying a biome opens its first producer with one unit.
    """
    cfg = {p["name"]: p for p in producers}
    yld = {k: parse_suffix(p["countPrevioslyForOne"]) for k, p in cfg.items()}
    price_p = {k: parse_suffix(p["cell_potato"]) for k, p in cfg.items()}
    price_c = {k: parse_suffix(p["cell_comrads"]) for k, p in cfg.items()}
    price_l = {k: parse_suffix(p["cell_previosly"]) for k, p in cfg.items()}
    biome_price = {b["biome"]: parse_suffix(b["price"]) for b in biomes}

    count = {f"Card_{n}": 0.0 for n in range(1, 51)}
    is_open = {f"Card_{n}": False for n in range(1, 51)}
    left = {k: 0.0 for k in count}        # time left in a running cycle
    idle_since = {k: 0.0 for k in count}
    running = {k: False for k in count}
    potato = [0.0] * 6
    comrades = 0.0
    upgrades = [0] * 6
    upgrade_cost = [5000.0] * 6

    is_open["Card_1"] = True
    count["Card_1"] = 1.0
    biome = 1
    events = {}
    t = 0.0
    next_tick = TICKER_PERIOD + dt
    next_check = 0.5
    tap_budget = 0.0
    next_sample = 60.0
    samples = []  # (time, biome, potato of that biome, comrades, comrade rate) each minute

    def mark(key):
        events.setdefault(key, t)

    while t < horizon and not is_open["Card_50"]:
        t += dt
        names = [f"Card_{n}" for n in range(10 * biome - 9, 10 * biome + 1) if is_open[f"Card_{n}"]]
        # Taps: the lowest idle producers first (they are the quickest to pay back).
        tap_budget = min(tap_budget + player.taps_per_second * dt, 2.0)
        for name in names:
            if not running[name] and t - idle_since[name] >= player.reaction and tap_budget >= 1.0:
                tap_budget -= 1.0
                running[name] = True
                left[name] = cfg[name]["timeForNewObject"]
        # Cycles.
        for name in names:
            if not running[name]:
                continue
            left[name] -= dt
            if left[name] <= 0:
                running[name] = False
                idle_since[name] = t
                out = math.floor(yld[name] * count[name])
                n = int(name[5:])
                if n % 10 == 1:
                    potato[biome] += out
                else:
                    count[f"Card_{n - 1}"] += out
        if t >= next_sample:
            next_sample += 60.0
            samples.append((t, biome, potato[biome], comrades,
                            1 + sum(b * upgrades[b] for b in range(1, 6))))
        # Comrade ticker.
        if t >= next_tick:
            next_tick += TICKER_PERIOD + dt
            comrades += 1 + sum(b * upgrades[b] for b in range(1, 6))
        # Buy checks.
        if t >= next_check:
            next_check += 0.5
            if potato[biome] >= upgrade_cost[biome]:
                potato[biome] -= upgrade_cost[biome]
                upgrade_cost[biome] *= 1000
                upgrades[biome] += 1
                mark(f"comrade upgrade {upgrades[biome]} in biome {biome}")
            nb = biome + 1
            if nb <= 5 and potato[biome] >= biome_price[nb]:
                potato[biome] -= biome_price[nb]
                first = f"Card_{10 * nb - 9}"
                is_open[first] = True
                count[first] = 1.0
                idle_since[first] = t
                events.setdefault("_biomes", {})[nb] = t
                biome = nb
                continue
            # The top producer is the one that opens the next: the lower ones
            # only spend what is left above the price of one top unit.
            reserve_p = reserve_c = 0.0
            for rank, name in enumerate(reversed(names)):
                n = int(name[5:])
                lower = f"Card_{n - 1}" if n % 10 != 1 else None
                q = min((potato[biome] - reserve_p) / price_p[name],
                        (comrades - reserve_c) / price_c[name])
                if lower:
                    q = min(q, count[lower] / price_l[name])
                if rank == 0:
                    reserve_p, reserve_c = price_p[name], price_c[name]
                q = math.floor(q)
                if q < 1:
                    continue
                nxt = f"Card_{n + 1}" if n % 10 != 0 else None
                wants_open = nxt is not None and not is_open[nxt]
                if not wants_open:
                    q = max(1, q // 2)
                potato[biome] -= q * price_p[name]
                comrades -= q * price_c[name]
                if lower:
                    count[lower] -= q * price_l[name]
                count[name] += q
                if n == 1:
                    mark("first purchase")
                if wants_open and count[name] >= cfg[name]["forOpenNext"]:
                    is_open[nxt] = True
                    count[nxt] = max(count[nxt], 1.0)
                    idle_since[nxt] = t
                    mark(f"open {nxt}")
    for b, when in events.pop("_biomes", {}).items():
        events[f"buy biome {b}"] = when
    return events, samples


def fmt_time(s):
    s = int(round(s))
    h, rem = divmod(s, 3600)
    m, sec = divmod(rem, 60)
    if h:
        return f"{h}h{m:02d}m{sec:02d}s"
    if m:
        return f"{m}m{sec:02d}s"
    return f"{sec}s"


def report(producers, biomes):
    lines = []
    for player in PLAYERS:
        events, _ = simulate(producers, biomes, player)
        when = lambda key: fmt_time(events[key]) if key in events else "-"
        lines.append(f"{player.name}:")
        lines.append(f"  first purchase {when('first purchase')}, Card_2 opens {when('open Card_2')}, "
                     + ", ".join(f"biome {b} bought {when(f'buy biome {b}')}" for b in range(2, 6))
                     + f", Card_50 opens {when('open Card_50')}")
        for b in range(1, 6):
            opened = [f"{n}:{when(f'open Card_{n}')}" for n in range(10 * b - 8, 10 * b + 1)]
            ups = sum(1 for k in events if k.endswith(f"in biome {b}"))
            lines.append(f"  biome {b} opens " + " ".join(opened) + f"; comrade upgrades {ups}")
    return "\n".join(lines)


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------
GENERATED = "generated by tools/gen_producers.py; edit the design there and re-run"


def render(obj):
    return json.dumps(obj, ensure_ascii=False, indent=2) + "\n"


def outputs():
    producers, biomes = build_table()
    files = {
        DATA / "producers.json": render({"comment": GENERATED, "producers": producers}),
        DATA / "biomes.json": render({"comment": GENERATED, "biomes": biomes}),
        DATA / "comrades.json": render({"comment": GENERATED, "tickerPeriod": TICKER_PERIOD}),
    }
    for lang, index, object_index in (("en", 0, 0), ("ru", 1, 2)):
        path = DATA / "i18n" / f"{lang}.json"
        table = json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}
        # Other keys in the table belong to other content; only ours are set.
        for n, names in enumerate(NAMES, start=1):
            table[f"Localization.Card_{n}"] = names[index]
        for n, names in enumerate(NAMES, start=1):
            table[f"Localization.Card_{n}_object"] = names[object_index]
        for n, forms in enumerate(COUNTED, start=1):
            for category, text in counted_forms(lang, forms).items():
                table[f"Localization.Card_{n}_{category}"] = text
        for key, texts in UI_TEXTS.items():
            table[key] = texts[index]
        files[path] = render(table)
    return producers, biomes, files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail if the committed files differ")
    ap.add_argument("--sim-only", action="store_true", help="print the simulation only")
    args = ap.parse_args()

    producers, biomes, files = outputs()
    if not args.sim_only:
        stale = [p for p, text in files.items()
                 if not p.exists() or p.read_text(encoding="utf-8") != text]
        if args.check:
            for p in stale:
                print(f"stale: {p.relative_to(ROOT)}", file=sys.stderr)
            return 1 if stale else 0
        for p in stale:
            p.parent.mkdir(parents=True, exist_ok=True)
            p.write_text(files[p], encoding="utf-8")
            print(f"wrote {p.relative_to(ROOT)}")
    print(report(producers, biomes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
