"""Damaged files: every file kind the planner reads, damaged in many ways, run through the views
that read it and a save that rewrites it."""
import os
import random
import re
import struct

import base
import common

SAVE_NAMES = {"user.dbs": b"Zed New", "mealplan.dbs": b"Week Z", "exerplan.dbs": b"Active Z",
              "recipe.dbs": b"Dish Z", "recifood.dbs": b"DISH Z", "newfoods.dbs": b"ZED FOOD"}
FIXED_SIZES = {"user.dbs": 68, "rdas.dbs": 188, "mealplan.dbs": 6142, "exerplan.dbs": 6142,
               "daymeal.dat": 6142, "dayexer.dat": 6142, "globalop.dat": 8}
WHOLE_FILE = {"globalop.dat": 8, "daymeal.dat": 6142, "dayexer.dat": 6142}
TEXT_KINDS = {"newfoods.dbs", "recifood.dbs", "dietfood.dat", "wtable.dat", "exercise.alf", "exercise.seq",
              "RDAS.DAT"}


def tour():
    """The views: every one that reads a stored or shipped file, printing where it can."""
    return ['command 11', 'dblclick 100 "%s"' % base.USER, 'click 999', 'dump print', 'click 190',
            'command 18', 'click 2', 'command 98', 'click 2',
            'command 25', 'dblclick 701 #1', 'click 999', 'dump print', 'click 2',
            'command 22', 'dblclick 701 #1', 'click 999', 'dump print', 'click 2',
            'command 23', 'click 999', 'dump print', 'click 2', 'command 19', 'click 999', 'dump print', 'click 2',
            'command 26', 'dblclick 701 #1', 'dump titles', 'click 1102', 'dump report', 'click 1104', 'dump print', 'click 1103',
            'command 27', 'click 1102', 'dump report', 'click 1103',
            'command 29', 'dblclick 701 #1', 'dblclick 701 #1', 'click 1102', 'dump report', 'click 1103',
            'command 28', 'dump report', 'click 1103',
            'command 20', 'click 221', 'click 2',
            'command 50', 'dblclick 301 #1', 'click 120', 'click 120', 'click 121', 'click 999', 'dump print', 'dump recipe',
            'click 2',
            'command 42', 'dblclick 201 #1', 'dump dialog', 'click 2',
            'command 40', 'select 210 "ADDITIONAL FOODS"', 'select 211 #0', 'click 216', 'click 1102', 'dump report',
            'click 1103', 'select 210 "RECIPES"', 'select 211 #1', 'click 216', 'click 1102', 'dump report',
            'click 1103', 'select 210 #2', 'select 211 #0', 'click 216', 'click 1102', 'dump report', 'click 1104',
            'click 1103', 'type 202 "apple"', 'key enter', 'select 211 #0', 'click 216', 'click 1102',
            'dump report', 'click 1103', 'click 2']


def save_for(kind):
    if kind == "user.dbs":
        return base.new_user("Zed New", 41)
    if kind == "rdas.dbs":
        return ['command 18', 'type 300 "2400"', 'click 420']
    if kind == "globalop.dat":
        return ['command 98', 'type 802 "3100"', 'click 420']
    if kind == "exerplan.dbs":
        return base.exercise_plan("Active Z")
    if kind == "daymeal.dat":
        return ['command 23', 'type 470 "3"', 'click 420']
    if kind == "dayexer.dat":
        return ['command 19', 'type 470 "50"', 'click 420']
    if kind in ("recipe.dbs", "recifood.dbs"):
        return base.recipe("Dish Z", 0)
    if kind == "newfoods.dbs":
        return base.own_food("ZED FOOD", 120)
    return base.meal_plan("Week Z", "apple")


def records(kind, data):
    """The byte ranges of the records of an intact file of this kind."""
    if kind in FIXED_SIZES:
        size = FIXED_SIZES[kind]
        return [(at, at + size) for at in range(0, len(data) - size + 1, size)]
    if kind == "recipe.dbs":
        ranges, at = [], 0
        while at + 26 <= len(data):
            count, notes = struct.unpack_from("<hh", data, at + 20)
            end = at + 26 + count * (36 + 4) + notes
            ranges.append((at, end))
            at = end
        return ranges
    if kind in TEXT_KINDS:
        return [(m.start(), m.end()) for m in re.finditer(rb"[^\n]*\n", data)]
    return []


# Each damage answers (bytes, the range of the original it changed: from, to).
def truncations(data, bounds):
    points = sorted({0, 1, len(data) - 1} | {len(data) * k // 8 for k in range(1, 8)} |
                    {e + 1 for _, e in bounds[:3]} | {s + (e - s) // 2 for s, e in bounds[1:3]})
    return [("truncated at %d" % p, data[:p], (p, len(data))) for p in points if 0 <= p < len(data)]


def region(kind, data, rng):
    """Where a damage lands: anywhere in a small file, near what the views read in a large one."""
    if len(data) <= 65536:
        return rng.randrange(len(data))
    anchors = [0] + [data.find(word) for word in (b"APPLE RAW", b"BANANA", b"BEEF", b"MILK")]
    return min(len(data) - 1, max(0, rng.choice([a for a in anchors if a >= 0]) + rng.randrange(-200, 400)))


def byte_damages(kind, data, rng, count):
    out = []
    for n in range(count):
        at = region(kind, data, rng)
        flipped = bytearray(data)
        flipped[at] ^= 1 << rng.randrange(8)
        out.append(("bit flipped at %d" % at, bytes(flipped), (at, at + 1)))
        value = (0x00, 0xFF, 0x80)[n % 3]
        at = region(kind, data, rng)
        out.append(("byte %d set to 0x%02X" % (at, value), data[:at] + bytes([value]) + data[at + 1:], (at, at + 1)))
    return out


INTS = (32767, -1, 40, 89, -32768, 0)
FLOATS = (float("nan"), float("inf"), float("-inf"), 3.4e38, -3500.0, 0.0)
TEXT_NUMBERS = (b"32767", b"-1", b"40", b"89", b"1e999", b"nan", b"inf", b"-3500", b"", b"1e-30")


def field_damages(kind, data, bounds, rng, count):
    out = []
    if kind in TEXT_KINDS:
        # A number field of a line replaced by an extreme.
        for n in range(count):
            fields = [m for m in re.finditer(rb"(?<=,)[^,\r\n]*", data[:200000])]
            if not fields:
                break
            field = fields[rng.randrange(min(len(fields), 400))] if len(data) > 65536 else rng.choice(fields)
            value = TEXT_NUMBERS[n % len(TEXT_NUMBERS)]
            out.append(("field at %d set to %r" % (field.start(), value.decode()),
                        data[:field.start()] + value + data[field.end():], (field.start(), field.end())))
        return out
    limit = min(len(data), 4 * 6142)
    for n in range(count):
        at = rng.randrange(0, max(1, limit - 4)) & ~1
        if kind == "recipe.dbs" and n % 2 == 0 and len(bounds) > 1:
            at = bounds[1][0] + (20, 22, 24)[n % 3]  # the second recipe's count, notes length, serves
        if n % 2 == 0:
            value = INTS[n // 2 % len(INTS)]
            damaged = data[:at] + struct.pack("<h", value) + data[at + 2:]
            out.append(("int16 at %d set to %d" % (at, value), damaged, (at, at + 2)))
        else:
            at &= ~3
            value = FLOATS[n // 2 % len(FLOATS)]
            damaged = data[:at] + struct.pack("<f", value) + data[at + 4:]
            out.append(("float at %d set to %r" % (at, value), damaged, (at, at + 4)))
    if kind == "globalop.dat":
        for at in range(0, len(data) - 3, 2):
            for value in FLOATS:
                damaged = data[:at] + struct.pack("<f", value) + data[at + 4:]
                out.append(("float at %d set to %r" % (at, value), damaged, (at, at + 4)))
            for value in INTS:
                damaged = data[:at] + struct.pack("<h", value) + data[at + 2:]
                out.append(("int16 at %d set to %d" % (at, value), damaged, (at, at + 2)))
    return out


def other_damages(kind, data, bounds, rng):
    out = []
    for size in (1, 7, 300):
        garbage = bytes(rng.randrange(256) for _ in range(size))
        out.append(("%d bytes of garbage appended" % size, data + garbage, (len(data), len(data))))
    out.append(("a record's head appended", data + data[:30], (len(data), len(data))))
    if len(bounds) > 1:
        start = bounds[1][0]
        name = b"N" * 60
        cut = data[:start] + name + data[start + len(name):]
        out.append(("second record's name without terminator", cut, (start, start + len(name))))
    return out


def damages(kind, data, per_kind):
    rng = random.Random(kind)
    bounds = records(kind, data)
    found = truncations(data, bounds) + other_damages(kind, data, bounds, rng)
    found += byte_damages(kind, data, rng, per_kind)
    found += field_damages(kind, data, bounds, rng, per_kind)
    return found


def intact(kind, data, touched):
    """The records of the original that the damage left alone."""
    low, high = touched
    return [data[s:e] for s, e in records(kind, data) if e <= low or s >= high or (low == high and e <= low)]


def check(kind, original, damaged, touched, before, after, run):
    faults = list(run.faults) + common.box_faults(run.boxes) + common.output_faults(run.stdout)
    for name, old in before.items():
        new = after.get(name)
        if new == old or old is None:
            continue
        if new is None:
            faults.append("%s removed" % name)
            continue
        if name in WHOLE_FILE:
            if len(new) != WHOLE_FILE[name]:
                faults.append("%s rewritten as %d bytes" % (name, len(new)))
            continue
        keep = intact(kind, original, touched) if name == kind else [old[s:e] for s, e in records(name, old)]
        for record in keep:
            if name == "rdas.dbs" and base.USER.encode() in record:
                continue  # the save replaces the open user's table
            if record not in new:
                faults.append("%s lost an intact record: %r" % (name, record[:30]))
                break
    name = SAVE_NAMES.get(kind)
    if name and not run.boxes and after.get(kind) is not None and name not in after[kind]:
        faults.append("the save of %s stored nothing and said nothing" % kind)
    if os.path.exists(os.path.join(run.folder, common.SCRATCH)):
        faults.append("scratch file left behind")
    return faults


def measure_one(job):
    kind, what, damaged, touched, base_files, scratch_parent = job
    files = dict(base_files)
    files[kind] = damaged
    folder = common.scratch_folder(scratch_parent)
    try:
        run = common.answer_boxes(tour() + save_for(kind), lambda f: common.fill_folder(f, files), folder)
        after = common.read_files(folder, list(files.keys()))
        original = base_files[kind] if kind in base_files else open(os.path.join(common.DATA, kind), "rb").read()
        stored_before = {k: v for k, v in files.items() if k in common.STORED}
        faults = check(kind, original, damaged, touched, stored_before,
                       {k: v for k, v in after.items() if k in common.STORED}, run)
        return kind, what, run.processes, faults, run.boxes
    finally:
        common.clear_folder(folder)
        os.rmdir(folder)


def jobs(base_files, per_kind, scratch_parent):
    out = []
    for kind in common.STORED + common.SHIPPED[:7]:
        original = base_files[kind] if kind in base_files else open(os.path.join(common.DATA, kind), "rb").read()
        for what, damaged, touched in damages(kind, original, per_kind):
            out.append((kind, what, damaged, touched, base_files, scratch_parent))
    return out


def measure(base_files, pool, scratch_parent, per_kind):
    """Answers the figures and the faults found, each with its file kind and damage."""
    kinds, versions, runs, boxes, faults = set(), 0, 0, 0, []
    for kind, what, processes, found, shown in pool.imap_unordered(measure_one, jobs(base_files, per_kind,
                                                                                     scratch_parent)):
        kinds.add(kind)
        versions += 1
        runs += processes
        boxes += len(shown)
        faults += ["%s, %s: %s" % (kind, what, fault) for fault in found]
    figures = {"file kinds": len(kinds), "damaged versions": versions, "sanitizer-build runs": runs,
               "message boxes met": boxes}
    return figures, faults
