"""The training words as festival's voices of other languages read them: each word spelled the way the voice's own
language writes its sounds, so that these voices speak the English words with their speakers' accents, as people
for whom the commands are foreign words say them."""

# The sounds of each word in a Latin spelling in which j is the y of "yes" (Czech and Finnish read it so).
LATIN = {
    "yes": "jes", "no": "nou", "up": "ap", "down": "daun", "left": "left", "right": "rajt", "go": "gou",
    "stop": "stop", "bed": "bed", "bird": "berd", "cat": "ket", "dog": "dog", "happy": "hepi", "house": "haus",
    "tree": "tri", "wow": "uau", "one": "uan", "two": "tu", "three": "sri", "four": "for", "five": "fajv",
    "six": "siks", "seven": "seven", "eight": "ejt", "nine": "najn", "zero": "ziro", "on": "on", "off": "of",
    "fight": "fajt", "top": "top", "learn": "lern", "follow": "folou",
}
# The same sounds in Russian letters.
CYRILLIC = {
    "yes": "йес", "no": "ноу", "up": "ап", "down": "даун", "left": "лефт", "right": "райт", "go": "гоу",
    "stop": "стоп", "bed": "бед", "bird": "бёрд", "cat": "кэт", "dog": "дог", "happy": "хэпи", "house": "хаус",
    "tree": "три", "wow": "уау", "one": "уан", "two": "ту", "three": "сри", "four": "фо", "five": "файв",
    "six": "сикс", "seven": "сэвэн", "eight": "эйт", "nine": "найн", "zero": "зиро", "on": "он", "off": "оф",
    "fight": "файт", "top": "топ", "learn": "лёрн", "follow": "фолоу",
}
# Italian and Catalan read j otherwise: i is their y of "yes".
SPELLINGS = {
    "cs": LATIN,
    "fi": LATIN,
    "it": {word: text.replace("j", "i") for word, text in LATIN.items()},
    "ca": {word: text.replace("j", "i") for word, text in LATIN.items()},
    "ru": CYRILLIC,
}


def respelled(word, language):
    """`word` as a voice of `language` (a key of SPELLINGS) is to read it; a KeyError for a word without one."""
    return SPELLINGS[language][word]
