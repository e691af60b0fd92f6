"""The data folder every measurement starts from: a person's files as the planner itself writes
them, several records in each, made by one scripted session."""
import os

import common

USERS = ["Ann Lee", "Sam Road", "Bob Hill"]
MEAL_PLANS = ["Week 0", "Week 1", "Week 2", "Week 3"]
EXERCISE_PLANS = ["Active 0", "Active 1", "Active 2"]
OWN_FOODS = ["OAT BAR", "NUT MIX", "BEAN DIP", "RICE BALL"]
RECIPES = ["Dish 0", "Dish 1", "Dish 2", "Dish 3"]
USER = "Sam Road"


def new_user(name, age):
    return ['command 10', 'type 199 "%s"' % name, 'type 160 "%d"' % age, 'type 161 "70"', 'type 162 "154"',
            'click 191', 'type 820 "-1"', 'click 190', 'click 190']


def meal_plan(name, food):
    return ['command 24', 'type 700 "%s"' % name, 'key enter', 'click 400', 'type 202 "%s"' % food, 'key enter',
            'select 211 #0', 'click 215', 'type 202 "apple"', 'key enter', 'select 211 #0', 'click 215', 'click 2',
            'type 470 "1"', 'type 471 "2"', 'type 478 "1.5"', 'click 420']


def exercise_plan(name):
    return ['command 21', 'type 700 "%s"' % name, 'key enter', 'click 400', 'select 210 #0 #3', 'click 215',
            'type 470 "30"', 'type 472 "45"', 'type 478 "20"', 'click 420']


def own_food(name, calories):
    return ['command 41', 'type 339 "%s"' % name, 'click 1', 'type 337 "1 bar"', 'type 338 "40"',
            'type 300 "%d"' % calories, 'type 301 "7.25"', 'type 302 "60.1"', 'type 304 "9.01"', 'click 420']


def recipe(name, own):
    return ['command 51', 'type 201 "%s"' % name, 'click 1', 'click 400', 'select 210 "ADDITIONAL FOODS"',
            'select 211 #%d' % own, 'click 215', 'type 202 "banana"', 'key enter', 'select 211 #0', 'click 215',
            'click 2', 'type 470 "2"', 'type 471 "1"', 'type 114 "Mix and bake %s."' % name, 'click 420']


def session():
    lines = []
    for age, name in enumerate(USERS):
        lines += new_user(name, 30 + age)
    lines += ['command 11', 'dblclick 100 "%s"' % USER, 'click 190']
    lines += ['command 18', 'type 300 "2500"', 'type 301 "70.5"', 'click 420']
    lines += ['command 98', 'type 802 "3000"', 'click 420']
    for number, name in enumerate(MEAL_PLANS):
        lines += meal_plan(name, ["beef", "milk", "bread", "egg"][number])
    for name in EXERCISE_PLANS:
        lines += exercise_plan(name)
    lines += ['command 23', 'click 400', 'type 202 "apple"', 'key enter', 'select 211 #0', 'click 215', 'click 2',
              'type 470 "2"', 'click 420']
    lines += ['command 19', 'click 400', 'select 210 #0', 'click 215', 'type 470 "40"', 'click 420']
    for number, name in enumerate(OWN_FOODS):
        lines += own_food(name, 100 + 50 * number)
    for number, name in enumerate(RECIPES):
        lines += recipe(name, number % len(OWN_FOODS))
    return lines


def make_base(folder):
    """Writes the base folder and answers its stored files (name -> bytes); fails loudly when the
    session does not run through, since every measurement would then start from the wrong files."""
    run = common.answer_boxes(session(), lambda f: common.fill_folder(f, {}), folder)
    missing = [name for name, data in common.read_files(folder).items() if not data]
    if run.faults or run.skipped or missing:
        raise SystemExit("the base session failed: %s %s missing %s" % (run.faults, run.skipped, missing))
    return common.read_files(folder), run
