"""Bad typed inputs: each typed field of the dialogs given each bad input, then read back from the
files by a second run."""
import os
import re

import common
import damaged

ACCENT = "\u00e9"
INPUTS = [
    ("too long in bytes", "x" * 300),
    ("too long in characters", ACCENT * 60),
    ("ESC", "ab\x1bcd"), ("TAB", "ab\tcd"), ("DEL", "ab\x7fcd"), ("0x01", "ab\x01cd"),
    ("half a UTF-8 character", "ab\udcc3"), ("overlong UTF-8", "ab\udcc0\udcaf"),
    ("1e999", "1e999"), ("nan", "nan"), ("inf", "inf"), ("-0", "-0"), ("1e-30", "1e-30"), ("1e3", "1e3"),
    ("empty", ""), ("spaces only", "     "), ("1,000 accented letters", ACCENT * 1000),
    ("accented letters with a serving", "a" + ACCENT * 9),
]
TEXT_INPUTS = {"too long in bytes", "too long in characters", "1,000 accented letters",
               "accented letters with a serving"}

NEW_USER = ['command 10', 'type 199 "Tess"', 'type 160 "30"', 'type 161 "70"', 'type 162 "154"']
USER = NEW_USER + ['click 190']
NUTRIENTS = list(range(300, 336))

# Each dialog: the lines that open it (with its other fields valid), its fields (and which hold text),
# the lines that confirm it, and the lines of a later run that open what was stored.
DIALOGS = [
    ("user", NEW_USER, [199, 160, 161, 162, 192], {199}, ['click 190'],
     ['command 11', 'dblclick 100 #0', 'dump dialog', 'dump user']),
    ("weight goals", NEW_USER + ['click 191', 'click 827'], [820, 821, 822], set(), ['click 190', 'click 190'],
     ['command 11', 'dblclick 100 #0', 'click 191', 'dump dialog', 'dump user']),
    ("options", USER + ['command 98'], [802], set(), ['click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 98', 'dump dialog', 'dump options']),
    ("personal RDAs", USER + ['command 18'], NUTRIENTS, set(), ['click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 18', 'dump dialog', 'dump rdas']),
    ("own food name", USER + ['command 41'], [339], {339}, ['click 1', 'type 337 "1 bar"', 'type 338 "40"',
                                                          'type 300 "100"', 'click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 42', 'dblclick 201 #0', 'dump dialog']),
    ("own food", USER + ['command 41', 'type 339 "Good bar"', 'click 1', 'type 337 "1 bar"', 'type 338 "40"',
                         'type 300 "100"'], [337, 338] + NUTRIENTS, {337}, ['click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 42', 'dblclick 201 #0', 'dump dialog']),
    ("meal plan name", USER + ['command 24'], [700], {700}, ['key enter', 'click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 25', 'dblclick 701 #0', 'dump dialog', 'dump plan']),
    ("meal plan cells", USER + ['command 24', 'type 700 "Plan"', 'key enter', 'click 400', 'type 202 "apple"',
                                'key enter', 'select 211 #0', 'click 215', 'click 2'], [470, 471, 476], set(),
     ['click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 25', 'dblclick 701 #0', 'dump dialog', 'dump plan']),
    ("exercise plan name", USER + ['command 21'], [700], {700}, ['key enter', 'click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 22', 'dblclick 701 #0', 'dump dialog', 'dump plan']),
    ("day meal cells", USER + ['command 23', 'click 400', 'type 202 "apple"', 'key enter', 'select 211 #0',
                               'click 215', 'click 2'], [470], set(), ['click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 23', 'dump dialog', 'dump plan']),
    ("recipe name", USER + ['command 51'], [201], {201}, ['click 1', 'click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 50', 'dblclick 301 #0', 'dump dialog', 'dump recipe']),
    ("recipe", USER + ['command 51', 'type 201 "Stew"', 'click 1', 'click 400', 'type 202 "apple"', 'key enter',
                       'select 211 #0', 'click 215', 'click 2'], [122, 114, 470], {114}, ['click 420'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 50', 'dblclick 301 #0', 'dump dialog', 'dump recipe']),
    ("recipe save as name", USER + ['command 51', 'type 201 "Stew"', 'click 1', 'click 420', 'command 50',
                                    'dblclick 301 #0', 'click 421'], [201], {201}, ['key enter'],
     ['command 11', 'dblclick 100 #0', 'click 190', 'command 50', 'dblclick 301 #0', 'dump dialog', 'click 2',
      'command 50', 'dblclick 301 #1', 'dump dialog']),
]

# Plan and recipe cells keep what was typed as text; what they add up to must still be a number.
CELLS = {470, 471, 476}
CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f\x7f]")
LIMIT = re.compile(r'^control (\d+) edit "((?:[^"\\]|\\.)*)".* limit (\d+)', re.M)


def readback_faults(out, typed, field, texts, label, boxes):
    faults = []
    raw = out.encode("utf-8", "surrogateescape")
    try:
        raw.decode("utf-8")
    except UnicodeDecodeError as error:
        faults.append("half a character stored: %r" % raw[max(0, error.start - 20):error.end + 5])
    if CONTROL.search(out):
        found = CONTROL.search(out)
        faults.append("control character stored: %r" % out[max(0, found.start() - 20):found.end() + 5])
    # A text field may hold the word "nan" as typed; a number field never shows it.
    shown = out
    if field in texts | CELLS and typed:
        shown = re.sub(re.escape(typed), "", out, flags=re.I)  # own food names are kept in capitals
    faults += common.output_faults(shown)
    if field in texts and label in TEXT_INPUTS and not boxes:
        if typed.lower() not in out.lower():
            faults.append("text kept otherwise than typed, without a word")
    return faults


def whole_files(folder):
    """Each stored file made of whole records of its kind."""
    faults = []
    for name, data in common.read_files(folder).items():
        if not data:
            continue
        covered = sum(e - s for s, e in damaged.records(name, data))
        if damaged.records(name, data) and covered != len(data):
            faults.append("%s not whole: %d of %d bytes in records" % (name, covered, len(data)))
    return faults


def measure_one(job):
    dialog, opening, field, texts, confirm, readback, label, text, scratch_parent = job
    folder = common.scratch_folder(scratch_parent)
    try:
        lines = opening + ['dump dialog', 'type %d %s' % (field, common.quote(text))] + confirm
        typed_run = common.answer_boxes(lines, lambda f: common.fill_folder(f, {}), folder)
        limit = None
        for control, _, size in LIMIT.findall(typed_run.stdout):
            if int(control) == field:
                limit = int(size)
        kept = text if limit is None else text[:limit]
        stored = common.read_files(folder)
        check_run = common.answer_boxes(readback, lambda f: common.fill_folder(f, stored),
                                        common.scratch_folder(scratch_parent))
        faults = typed_run.faults + check_run.faults + common.box_faults(typed_run.boxes)
        faults += whole_files(folder)
        faults += readback_faults(check_run.stdout, kept, field, texts, label, typed_run.boxes)
        common.clear_folder(check_run.folder)
        os.rmdir(check_run.folder)
        return dialog, field, label, typed_run.processes + check_run.processes, faults, bool(typed_run.boxes)
    finally:
        common.clear_folder(folder)
        os.rmdir(folder)


def measure(base_files, pool, scratch_parent, quick):
    jobs = []
    for dialog, opening, fields, texts, confirm, readback in DIALOGS:
        for field in fields[:3] if quick else fields:
            for label, text in INPUTS:
                jobs.append((dialog, opening, field, texts, confirm, readback, label, text, scratch_parent))
    fields, inputs, runs, refused, faults = set(), 0, 0, 0, []
    for dialog, field, label, processes, found, said in pool.imap_unordered(measure_one, jobs):
        fields.add((dialog, field))
        inputs += 1
        runs += processes
        refused += said
        faults += ["%s field %d, %s: %s" % (dialog, field, label, fault) for fault in found]
    return {"fields": len(fields), "bad inputs typed": inputs, "refused in words": refused,
            "sanitizer-build runs": runs}, faults
