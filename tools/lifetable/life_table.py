#!/usr/bin/env python3
"""The life of a demo world in a table: one row per save of a run, read from the saves.

    tools/lifetable/life_table.py START.tqg SAVE1.tqg SAVE2.tqg ...

START is the game the run began with (the scenario); each SAVE the game as it stood at
the end of a stretch of the run. Each row compares a save with the one before it: the
characters born since, those who died (dead in the save, or gone from it), the realms
whose ruler changed, and the state of the save itself, with the provinces of its two
largest realms (a realm and every realm under it).
"""

import re
import statistics
import sys

TOKEN = re.compile(r'"[^"]*"|[{}=]|[^\s{}="]+')


def parse(text):
    """The statements of a game file as nested lists of (key, value) pairs."""
    tokens = TOKEN.findall(re.sub(r"#[^\n]*", "", text))
    position = 0

    def block():
        nonlocal position
        items = []
        while position < len(tokens) and tokens[position] != "}":
            key = tokens[position]
            position += 1
            if position < len(tokens) and tokens[position] == "=":
                position += 1
                if tokens[position] == "{":
                    position += 1
                    value = block()
                    position += 1  # the "}"
                else:
                    value = tokens[position].strip('"')
                    position += 1
                items.append((key, value))
            else:
                items.append((key, None))
        return items

    return block()


def get(items, key, default=None):
    for k, v in items:
        if k == key:
            return v
    return default


MONTHS = ["january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
          "november", "december"]


def day_of(value):
    """The day ordinal of a date (months of 30 days): a block of "year", "month" and "day", or
    the eight digits YYYYMMDD with the month and the day counted from 0."""
    if isinstance(value, list):
        month = get(value, "month", "january")
        return int(get(value, "year", "0")) * 360 + MONTHS.index(month) * 30 + int(get(value, "day", "0"))
    return int(value[:4]) * 360 + int(value[4:6]) * 30 + int(value[6:8]) if value else 0


def character_id(value):
    """A character's id: its kind and its number, for characters made in play share numbers with those read."""
    return (int(get(value, "type", "0")), int(get(value, "id", "0"))) if isinstance(value, list) else (0, 0)


class Game:
    def __init__(self, path):
        with open(path, encoding="latin-1") as handle:
            top = parse(handle.read())
        globaldata = get(top, "globaldata", [])
        self.today = day_of(get(globaldata, "startdate", []))
        self.year = self.today // 360
        self.wars = sum(1 for k, _ in globaldata if k == "war")
        self.characters = {}
        self.titles = {}
        self.countries = {}
        self.provinces = {}
        for key, value in top:
            if key == "character":
                number = character_id(get(value, "id"))
                self.characters[number] = {
                    "born": day_of(get(value, "date", get(value, "birthdate", ""))),
                    "dead": get(value, "deathdate") is not None,
                    "gold": float(get(get(value, "score", []), "gold", "0")),
                    "loyalty": float(get(value, "loyalty", "1")),
                }
            elif key == "title":
                holder = get(value, "holder", [])
                self.titles[get(value, "tag")] = (get(value, "liege"), character_id(get(holder, "character")))
            elif key == "country":
                ruler = character_id(get(get(value, "ruler", []), "character"))
                units = sum(1 for k, _ in value if k == "unit")
                self.countries[get(value, "tag")] = (ruler, units)
                provinces = get(value, "controlledprovinces", [])
                self.provinces[get(value, "tag")] = len(provinces) if isinstance(provinces, list) else 0

    def oldest(self):
        """The age of the oldest of the living in whole years, as the game counts ages."""
        return max((self.today - self.characters[number]["born"]) // 360 for number in self.living())

    def living(self):
        """The living, without the game's reserved characters, who have no birth date."""
        return [number for number, c in self.characters.items() if not c["dead"] and c["born"] > 0]

    def kings(self):
        """The rulers of the realms that stand under no liege and hold a kingdom's rank or more."""
        rulers = []
        for tag, (ruler, _) in self.countries.items():
            liege = self.titles.get(tag, ("----", 0))[0]
            if liege in ("----", None) and not re.fullmatch(r"C\d{3}", tag) and ruler in self.characters:
                rulers.append(ruler)
        return rulers

    def largest_realms(self):
        """The provinces of the two largest realms, each counted with the realms under it."""
        realms = {}
        for tag, provinces in self.provinces.items():
            top = tag
            # A liege chain longer than the realms has gone round in a circle.
            for _ in range(len(self.countries)):
                liege = self.titles.get(top, ("----", 0))[0]
                if liege in ("----", None) or liege not in self.countries:
                    break
                top = liege
            realms[top] = realms.get(top, 0) + provinces
        largest = sorted(realms.values(), reverse=True) + [0, 0]
        return f"{largest[0]}/{largest[1]}"

    def vassals(self):
        """The rulers whose title has a liege held by someone else."""
        rulers = []
        for tag, (ruler, _) in self.countries.items():
            liege = self.titles.get(tag, ("----", 0))[0]
            if liege not in ("----", None) and self.titles.get(liege, (None, 0))[1] != ruler and ruler in self.characters:
                rulers.append(ruler)
        return rulers


def row(before, after):
    born = sum(1 for number, c in after.characters.items() if number not in before.characters and c["born"] >= before.today)
    died = 0
    for number in before.living():
        if number not in after.characters or after.characters[number]["dead"]:
            died += 1
    died += sum(1 for number, c in after.characters.items() if number not in before.characters and c["dead"])
    successions = sum(
        1 for tag, (ruler, _) in after.countries.items() if tag in before.countries and before.countries[tag][0] != ruler
    )
    living = after.living()
    oldest = after.oldest()
    gold = [after.characters[number]["gold"] for number in after.kings()]
    vassals = after.vassals()
    disloyal = sum(1 for number in vassals if after.characters[number]["loyalty"] <= 0.0)
    armies = sum(units for _, units in after.countries.values())
    return (
        f"| {after.year} | {len(living)} | {born} | {died} | {successions} | {oldest} | "
        f"{statistics.median(gold) if gold else 0:.0f} | {100.0 * disloyal / max(1, len(vassals)):.1f}% | "
        f"{len(after.countries)} | {after.wars} | {armies} | {after.largest_realms()} |"
    )


def main(paths):
    if len(paths) < 2:
        print(__doc__)
        return 2
    games = [Game(path) for path in paths]
    start = games[0]
    print("| year | living | births | deaths | successions | oldest | kings' median gold | vassals at loyalty 0 "
          "| countries | wars | armies | largest realms |")
    print("| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |")
    gold = [start.characters[number]["gold"] for number in start.kings()]
    vassals = start.vassals()
    disloyal = sum(1 for number in vassals if start.characters[number]["loyalty"] <= 0.0)
    print(f"| {start.year} | {len(start.living())} | - | - | - | "
          f"{start.oldest()} | {statistics.median(gold):.0f} | "
          f"{100.0 * disloyal / max(1, len(vassals)):.1f}% | {len(start.countries)} | {start.wars} | "
          f"{sum(u for _, u in start.countries.values())} | {start.largest_realms()} |")
    for before, after in zip(games, games[1:]):
        print(row(before, after))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
