"""Two instances in one data folder, started together with a random offset, each editing and
saving the same entry or creating the same new name; or one deleting what the other is about to
open. No save may replace the other's unseen, and no file may be torn."""
import os
import random
import re
import threading
import time

import base
import common
import typed

CHANGED = "was changed by another window since you opened it. Replace it?"
CREATED = "was created by another window since you named it. Replace it?"
GONE = "no longer exists; another window deleted it."
BUSY = "Another copy of the program is saving in this folder"
OPEN = ['command 11', 'dblclick 100 "%s"' % base.USER, 'click 190']
PAUSE = ['dump paint'] * 5000  # time for the other instance to act in between


def edit_plan(cell, value):
    return OPEN + ['command 25', 'dblclick 701 "Week 1"'] + PAUSE + ['type %d "%s"' % (cell, value)] + PAUSE + \
        ['click 420']


def new_plan(value):
    return OPEN + ['command 24', 'type 700 "Same"', 'key enter'] + PAUSE + \
        ['click 400', 'type 202 "apple"', 'key enter', 'select 211 #0', 'click 215', 'click 2',
         'type 470 "%s"' % value, 'click 420']


def new_recipe(value):
    return OPEN + ['command 51', 'type 201 "Same"', 'click 1'] + PAUSE + \
        ['click 400', 'type 202 "apple"', 'key enter', 'select 211 #0', 'click 215', 'click 2',
         'type 470 "%s"' % value, 'click 420']


def new_food(value):
    return OPEN + ['command 41', 'type 339 "SAME"', 'click 1'] + PAUSE + \
        ['type 337 "1 bar"', 'type 338 "40"', 'type 300 "%s"' % value, 'click 420']


# Each case: the two scripts, and a script reading back the entry with the mark each left.
CASES = {
    "same plan edited": ((edit_plan(470, "5"), "5"), (edit_plan(471, "6"), "6"),
                         OPEN + ['command 25', 'dblclick 701 "Week 1"', 'dump plan']),
    "same new plan": ((new_plan("5"), "5"), (new_plan("6"), "6"),
                      OPEN + ['command 25', 'dblclick 701 "Same"', 'dump plan']),
    "same new recipe": ((new_recipe("5"), "5"), (new_recipe("6"), "6"),
                        OPEN + ['command 50', 'dblclick 301 "Same"', 'dump recipe']),
    "same new own food": ((new_food("511"), "511"), (new_food("622"), "622"),
                          OPEN + ['command 42', 'dblclick 201 "SAME"', 'dump dialog']),
}


def mark_kept(case, stored, mark):
    if case == "same plan edited":
        return any(mark in line.split("|")[2:] for line in stored.splitlines() if "|" in line)
    if case == "same new plan":
        row = [line for line in stored.splitlines() if "|" in line][:1]
        return bool(row) and row[0].split("|")[2] == mark
    if case == "same new recipe":
        row = [line for line in stored.splitlines() if "|" in line][:1]
        return bool(row) and row[0].split("|")[-1].strip() == mark
    return re.search(r'^control 300 edit "%s' % mark, stored, re.M) is not None


def start(folder, lines, delay, results, key):
    time.sleep(delay)
    results[key] = common.run_script(folder, "\n".join(lines + [common.SENTINEL]) + "\n", tag="-%d" % key)


def said(err):
    box = common.BOX_SHOWN.search(err)
    return common.unquote(box.group(3)) if box else None


def one_pair(job):
    case, seed, base_files, scratch_parent = job
    first, second, readback = CASES[case]
    rng = random.Random(seed)
    folder = common.scratch_folder(scratch_parent)
    try:
        common.fill_folder(folder, base_files)
        results = {}
        threads = [threading.Thread(target=start, args=(folder, first[0], 0.0, results, 0)),
                   threading.Thread(target=start, args=(folder, second[0], rng.uniform(0, 0.03), results, 1))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        faults = typed.whole_files(folder)
        stored = common.read_files(folder)
        check = common.answer_boxes(readback, lambda f: common.fill_folder(f, stored),
                                    common.scratch_folder(scratch_parent))
        outcomes = []
        for key, (lines, mark) in enumerate((first, second)):
            status, _, err = results[key]
            text = said(err)
            if common.SANITIZER.search(err) or status not in (0, 1):
                faults.append("instance %d ended with %s: %s" % (key, status, err[-200:]))
            if text is None and status == 0:
                outcomes.append("saved")
                if not mark_kept(case, check.stdout, mark):
                    faults.append("instance %d saved without a word, and its change is gone (other: %s; stored: %r)" %
                                  (key, said(results[1 - key][2]) or results[1 - key][0],
                                   [line for line in check.stdout.splitlines() if "|" in line or "300" in line][:2]))
            elif text and (CHANGED in text or CREATED in text):
                outcomes.append("asked")
            elif text and text.endswith("already exists."):
                outcomes.append("name refused as taken")
            elif text and BUSY in text:
                outcomes.append("busy")
            else:
                outcomes.append("other: %s" % (text or err.strip()[-120:]))
                faults.append("instance %d: %s" % (key, outcomes[-1]))
        faults += check.faults
        common.clear_folder(check.folder)
        os.rmdir(check.folder)
        return case, outcomes, faults
    finally:
        common.clear_folder(folder)
        os.rmdir(folder)


def one_delete(job):
    _, seed, base_files, scratch_parent = job
    rng = random.Random(seed)
    folder = common.scratch_folder(scratch_parent)
    try:
        common.fill_folder(folder, base_files)
        opener = OPEN + ['command 25'] + PAUSE + ['dblclick 701 "Week 2"', 'dump plan']
        deleter = OPEN + ['command 25', 'select 701 "Week 2"', 'click 703']
        results = {}
        threads = [threading.Thread(target=start, args=(folder, opener, 0.0, results, 0)),
                   threading.Thread(target=start, args=(folder, deleter, rng.uniform(0, 0.03), results, 1))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        status, out, err = results[0]
        text = said(err)
        faults = typed.whole_files(folder)
        if text and GONE in text:
            outcome = "told it no longer exists"
        elif status in (0, 1) and "name=Week 2" in out:
            outcome = "opened before the delete"
        elif status == 2 and 'no item "Week 2"' in err:
            outcome = "deleted before the list was filled"
        else:
            outcome = "other"
            faults.append("opening a plan the other deleted: %s" %
                          (text or err.strip()[-160:] or "nothing opened and nothing said (exit status %s)" % status))
        return "deleted by the other", [outcome], faults
    finally:
        common.clear_folder(folder)
        os.rmdir(folder)


def measure(base_files, pool, scratch_parent, repeats):
    jobs = [(case, seed, base_files, scratch_parent) for case in CASES for seed in range(repeats)]
    deletes = [("deleted by the other", seed, base_files, scratch_parent) for seed in range(repeats)]
    tally, faults = {}, []
    results = list(pool.imap_unordered(one_pair, jobs)) + list(pool.imap_unordered(one_delete, deletes))
    for case, outcomes, found in results:
        for outcome in outcomes:
            tally.setdefault(case, {}).setdefault(outcome, 0)
            tally[case][outcome] += 1
        faults += ["%s: %s" % (case, fault) for fault in found]
    figures = {"two-instance runs": len(results),
               "outcomes": "; ".join("%s: %s" % (case, ", ".join("%s %d" % o for o in sorted(c.items())))
                                     for case, c in tally.items())}
    return figures, faults
