"""Writes the headline template's sample table, templates/titulane/data/data.csv.

Most headlines are made from a pattern of its class filled with words of that
class, with a fixed seed, so that the table is the same on every run; the
hand-written ones of written_headlines.csv ("<class>,<headline>") join them,
for a vocabulary wider than the patterns'. Lines
are "<set>,<class>,<headline>" with CR LF ends; about one headline in seven
goes to the test set. Some patterns hold a comma or double quotes, so that the
table exercises the quoting of the split.

    python tools/sample_data/text/make_headlines.py [--per-class 150] [--out PATH]
"""
import argparse
import csv
import os
import random

SEED = 20261211
TEST_SHARE = 1 / 7
WRITTEN = os.path.join(os.path.dirname(__file__), "written_headlines.csv")
DEFAULT_OUT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "templates", "titulane", "data", "data.csv")

# Per class: patterns with {slot} fields, and the words of every slot.
CLASSES = {
    "business": {
        "patterns": [
            "{company} shares {move} after {report}",
            "{company} to cut {number} jobs as {market} slows",
            "{market} prices {move} as investors weigh {report}",
            "{company} agrees {number} million deal to buy {company2}",
            "Central bank {decision} interest rates, {market} {move}",
            "\"{quote}\", says {company} chief executive",
            "{company} profit {move} on strong {market} demand",
            "Investors {feeling} as {report} beats forecasts",
        ],
        "company": ["Norbank", "Altiva", "Quorex", "Helmstead Foods", "Brightline Retail", "Coastal Energy",
                    "Mercato Group", "Polar Airlines", "Vantage Motors", "Granite Insurance"],
        "company2": ["a software rival", "a regional lender", "a grocery chain", "a shipping firm", "a solar start-up"],
        "move": ["rise", "fall", "jump", "slide", "climb", "slump"],
        "report": ["quarterly earnings", "the jobs report", "weak sales figures", "the trade data",
                   "an inflation update", "the annual results"],
        "market": ["oil", "housing", "stock", "bond", "retail", "steel"],
        "number": ["200", "1,500", "3,000", "450", "12,000"],
        "decision": ["raises", "holds", "cuts"],
        "quote": ["We will grow again", "Costs are under control", "Demand is back", "Profits will recover"],
        "feeling": ["cheer", "worry", "relax", "hesitate"],
    },
    "science": {
        "patterns": [
            "Scientists discover {thing} in {place}",
            "New study links {cause} to {effect}",
            "{agency} launches probe to study {space}",
            "Researchers build {device} that can {ability}",
            "Astronomers spot {space} near {star}",
            "\"{quote}\": physicists report {result}",
            "Fossil of {animal} found in {place}, researchers say",
            "{telescope} images reveal {space} in {detail}",
        ],
        "thing": ["a new bacterium", "ancient ice", "a rare mineral", "a hidden cave system", "new deep-sea species"],
        "place": ["Antarctica", "the Pacific seabed", "a Chilean desert", "Siberian permafrost", "a Kenyan valley"],
        "cause": ["sleep loss", "air pollution", "gut bacteria", "daily exercise", "screen time"],
        "effect": ["memory decline", "heart disease", "better mood", "longer life", "weaker immunity"],
        "agency": ["Space agency", "European team", "University consortium", "Private lab"],
        "space": ["Jupiter's moons", "a comet", "the solar wind", "a black hole", "an exoplanet", "the Martian crust"],
        "device": ["a robot", "a battery", "a microscope", "a quantum chip", "a soft sensor"],
        "ability": ["repair itself", "detect cancer early", "store solar power", "see single atoms"],
        "quote": ["A surprising result", "Nothing like it before", "The data is clear"],
        "result": ["a new particle", "faster-than-expected cooling", "a stable plasma"],
        "animal": ["a feathered dinosaur", "a giant penguin", "an early whale", "a winged reptile"],
        "star": ["a distant star", "a red dwarf", "a young sun", "the galactic centre"],
        "telescope": ["Telescope", "Radio telescope", "Space observatory", "Infrared camera"],
        "detail": ["unprecedented detail", "sharp colour", "three dimensions", "a time-lapse"],
    },
    "sports": {
        "patterns": [
            "{team} beat {team2} {score} in {event}",
            "{player} scores twice as {team} win {event}",
            "{team} sign {player} on a {years}-year contract",
            "Coach of {team} resigns after {score} defeat",
            "{player} breaks the {record} record",
            "\"{quote}\", says {player} after the final",
            "{team} and {team2} draw, title race goes on",
            "Injury rules {player} out of {event}",
        ],
        "team": ["Riverside United", "North City", "the Harbour Hawks", "Valley Rovers", "Eastport FC",
                 "the Mountain Lions", "Lakeside Athletic"],
        "team2": ["Westfield", "the Capital Kings", "Southbay", "Old Town Wanderers", "the Iron Wolves"],
        "player": ["Marco Lind", "Aisha Bello", "Tomas Reyes", "Lena Kowal", "Sam Okafor", "Yuki Tan"],
        "score": ["2-1", "3-0", "1-0", "4-2", "0-3"],
        "event": ["the cup final", "the derby", "the league opener", "the semi-final", "the championship"],
        "years": ["two", "three", "four", "five"],
        "record": ["marathon", "100 metres", "long jump", "scoring", "swimming"],
        "quote": ["We deserved it", "A dream come true", "The team was amazing", "We never gave up"],
    },
    "world": {
        "patterns": [
            "{country} and {country2} sign {agreement}",
            "Elections in {country}: {party} claims victory",
            "{disaster} hits {region}, thousands evacuated",
            "Leaders meet in {city} to discuss {issue}",
            "{country} protests against {issue} enter second week",
            "\"{quote}\", {country} minister tells parliament",
            "Aid arrives in {region} after {disaster}",
            "{country} opens border crossing with {country2}",
        ],
        "country": ["Norvania", "Estoria", "Calderia", "Marenland", "Tavira", "Ostrava Republic"],
        "country2": ["its neighbour", "Belmora", "Sunland", "the island states", "Karvia"],
        "agreement": ["a trade pact", "a peace deal", "a climate accord", "a water treaty"],
        "party": ["the opposition", "the ruling party", "a new alliance", "the green party"],
        "disaster": ["Earthquake", "Flooding", "A cyclone", "A drought", "Wildfire"],
        "region": ["the northern provinces", "the coast", "the capital region", "mountain villages"],
        "city": ["Geneva", "Nairobi", "Singapore", "Lima", "Oslo"],
        "issue": ["refugees", "fuel prices", "border security", "food shortages", "climate change"],
        "quote": ["We stand united", "This is a turning point", "Talks will continue"],
    },
}


def fill(pattern, words, rng):
    slots = {name: rng.choice(values) for name, values in words.items() if name != "patterns"}
    text = pattern.format(**slots)
    return text[0].upper() + text[1:]


def headlines(per_class, rng):
    rows = []
    for label, words in CLASSES.items():
        seen = set()
        for _ in range(per_class * 100):
            if len(seen) == per_class:
                break
            text = fill(rng.choice(words["patterns"]), words, rng)
            if text in seen:
                continue
            seen.add(text)
            rows.append([label, text])
        else:
            raise SystemExit("%s: only %d different headlines; add words or patterns" % (label, len(seen)))
    with open(WRITTEN, encoding="utf-8", newline="") as written:
        rows.extend([label, text] for label, text in csv.reader(written))
    rng.shuffle(rows)
    return [["test" if rng.random() < TEST_SHARE else "train"] + row for row in rows]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--per-class", type=int, default=150)
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    rows = headlines(args.per_class, random.Random(SEED))
    temporary = args.out + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="") as table:
        csv.writer(table, lineterminator="\r\n").writerows(rows)
    os.replace(temporary, args.out)
    print("%s: %d headlines" % (os.path.normpath(args.out), len(rows)))


if __name__ == "__main__":
    main()
