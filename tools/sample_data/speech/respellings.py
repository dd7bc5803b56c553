"""The training words as festival's voices of other languages read them: each word spelled the way the voice's own
language writes its sounds, so that these voices speak the English words with their speakers' accents, as people
for whom the commands are foreign words say them."""

# The sounds of each word in a Latin spelling in which j is the y of "yes" (Czech and Finnish read it so), and in
# Russian letters.
SOUNDS = {
    "yes": ("jes", "йес"),
    "no": ("nou", "ноу"),
    "up": ("ap", "ап"),
    "down": ("daun", "даун"),
    "left": ("left", "лефт"),
    "right": ("rajt", "райт"),
    "go": ("gou", "гоу"),
    "stop": ("stop", "стоп"),
    "bed": ("bed", "бед"),
    "bird": ("berd", "бёрд"),
    "cat": ("ket", "кэт"),
    "dog": ("dog", "дог"),
    "happy": ("hepi", "хэпи"),
    "house": ("haus", "хаус"),
    "tree": ("tri", "три"),
    "wow": ("uau", "уау"),
    "one": ("uan", "уан"),
    "two": ("tu", "ту"),
    "three": ("sri", "сри"),
    "four": ("for", "фо"),
    "five": ("fajv", "файв"),
    "six": ("siks", "сикс"),
    "seven": ("seven", "сэвэн"),
    "eight": ("ejt", "эйт"),
    "nine": ("najn", "найн"),
    "zero": ("ziro", "зиро"),
    "on": ("on", "он"),
    "off": ("of", "оф"),
    "fight": ("fajt", "файт"),
    "top": ("top", "топ"),
    "learn": ("lern", "лёрн"),
    "follow": ("folou", "фолоу"),
}
LATIN = {word: latin for word, (latin, _) in SOUNDS.items()}
CYRILLIC = {word: cyrillic for word, (_, cyrillic) in SOUNDS.items()}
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
