#!/usr/bin/env python3
"""Draws filler letters for a puzzle entry from a language's letter bag.

The bags are read from src/game/content/letter_bags.cpp, so there is one source of weights.
A letter comes at most as often as its weight; a weight-0 letter never comes.

  tools/draw_letters.py en                   five candidate strings of 20 letters
  tools/draw_letters.py fr -n 3 --word "tour eiffel"
                                             three candidates, each with the 14 keyboard
                                             letters it would give that answer
"""
import argparse
import pathlib
import random
import re
import sys

BAGS = pathlib.Path(__file__).resolve().parent.parent / "src/game/content/letter_bags.cpp"
SEPARATORS = set(" !?,-'.")
KEYBOARD = 14


def read_bags():
    text = BAGS.read_text(encoding="utf-8")
    bags = {}
    for language, body in re.findall(r'\{"(\w\w)",\s*\{(.*?)\}\}', text, re.S):
        bags[language] = [(letter, int(weight))
                          for letter, weight in re.findall(r'\{"([^"]+)",\s*(\d+)', body)]
    return bags


def draw(bag, count, rng):
    letters = [letter for letter, weight in bag for _ in range(weight)]
    rng.shuffle(letters)
    return "".join(letters[:count])


def keyboard(word, fillers):
    own = [c for c in word if c not in SEPARATORS]
    return (own + list(fillers))[:KEYBOARD]


def main():
    bags = read_bags()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("language", choices=sorted(bags))
    parser.add_argument("-n", type=int, default=5, help="how many candidates (5)")
    parser.add_argument("--count", type=int, default=20, help="letters per candidate (20)")
    parser.add_argument("--word", help="show the keyboard each candidate gives this answer")
    parser.add_argument("--seed", type=int, help="repeatable draws")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    for _ in range(args.n):
        fillers = draw(bags[args.language], args.count, rng)
        if args.word:
            keys = keyboard(args.word, fillers)
            rng.shuffle(keys)
            print(f"{fillers}\tkeyboard: {' '.join(keys).upper()}")
        else:
            print(fillers)
    return 0


if __name__ == "__main__":
    sys.exit(main())
