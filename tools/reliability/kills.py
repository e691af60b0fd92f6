"""Kills: each kind of save stopped at every one of its system calls (strace), and at random
moments (kill -9), over files of many plans, recipes and own foods; afterwards every database is
its old or its new self, and a recipe and its food line agree once recipes are opened again."""
import os
import random
import re
import shutil
import signal
import subprocess
import time
import xml.etree.ElementTree as ElementTree

import common

DATABASES = ["user.dbs", "rdas.dbs", "globalop.dat", "mealplan.dbs", "daymeal.dat", "recipe.dbs", "recifood.dbs",
             "newfoods.dbs"]
ENV = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")


def save_kinds():
    text = open(os.path.join(common.ROOT, "tests", "support", "save_kinds.h")).read()
    return re.findall(r'"(\w+)"', text[text.index("kSaveKinds"):])


def save(folder, kind, prefix=()):
    return subprocess.run(list(prefix) + [common.SAVE_PROGRAM, kind], cwd=folder, env=ENV,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


def killed(status):
    return status in (-signal.SIGKILL, 128 + signal.SIGKILL)


def save_calls(trace):
    seen, calls, started = {}, [], False
    for line in open(trace):
        paren = line.find("(")
        if paren <= 0 or line[0] in "+-":
            continue
        name = line[:paren]
        seen[name] = seen.get(name, 0) + 1
        if started:
            calls.append((name, seen[name]))
        started = started or name == "getppid"
    return calls


def outcome_faults(kind, folder, before, after, where):
    """Every database old or new; recipes repaired to agree; the next save then goes through."""
    left = common.read_files(folder, DATABASES)
    faults = ["%s neither old nor new, %s" % (name, where) for name in DATABASES
              if left[name] != before[name] and left[name] != after[name]]
    if kind.startswith("recipe"):
        if save(folder, "repair") != 0:
            faults.append("repair failed, " + where)
        repaired = common.read_files(folder, DATABASES)
        pair = ("recipe.dbs", "recifood.dbs")
        if not (all(repaired[n] == before[n] for n in pair) or all(repaired[n] == after[n] for n in pair)):
            faults.append("recipe and food line disagree after the repair, " + where)
    if kind != "delete":
        if save(folder, kind) != 0:
            faults.append("the next save failed, " + where)
        elif common.read_files(folder, DATABASES) != after:
            faults.append("the next save left other files, " + where)
    return faults


def kill_at(job):
    kind, template, (name, occurrence), before, after, scratch_parent = job
    folder = common.scratch_folder(scratch_parent)
    try:
        shutil.copytree(template, folder, dirs_exist_ok=True)
        status = save(folder, kind, ["strace", "-o", "/dev/null", "-e",
                                     "inject=%s:signal=KILL:when=%d" % (name, occurrence)])
        where = "killed at %s #%d" % (name, occurrence)
        if not killed(status):
            # Under the sanitizer a run's count of some calls (mmap) varies: this run ended first.
            return kind, "call not reached", outcome_faults(kind, folder, before, after, where)
        return kind, "strace", outcome_faults(kind, folder, before, after, where)
    finally:
        shutil.rmtree(folder)


def kill_randomly(job):
    kind, template, delay, before, after, scratch_parent = job
    folder = common.scratch_folder(scratch_parent)
    try:
        shutil.copytree(template, folder, dirs_exist_ok=True)
        process = subprocess.Popen([common.SAVE_PROGRAM, kind], cwd=folder, env=ENV, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(delay)
        process.send_signal(signal.SIGKILL)
        status = process.wait()
        outcome = "random kill" if killed(status) else "finished first"
        return kind, outcome, outcome_faults(kind, folder, before, after, "killed after %.4f s" % delay)
    finally:
        shutil.rmtree(folder)


def reference(kind, template, scratch_parent):
    """The files before and after a whole save, its system calls, and how long it takes."""
    folder = common.scratch_folder(scratch_parent)
    shutil.copytree(template, folder, dirs_exist_ok=True)
    trace = os.path.join(scratch_parent, "%s.trace" % kind)
    if save(folder, kind, ["strace", "-o", trace]) != 0:
        raise SystemExit("the %s save fails on the measuring files" % kind)
    after = common.read_files(folder, DATABASES)
    calls = save_calls(trace)
    shutil.rmtree(folder)
    folder = common.scratch_folder(scratch_parent)
    shutil.copytree(template, folder, dirs_exist_ok=True)
    started = time.time()
    save(folder, kind)
    seconds = time.time() - started
    shutil.rmtree(folder)
    return after, calls, seconds


def crash_test_kill_points(scratch_parent):
    """The crash-safety test as the suite runs it, and the kill points it reports for each kind."""
    report = os.path.join(scratch_parent, "crash_safety.xml")
    done = subprocess.run([common.SHELL_TESTS, "--gtest_filter=Saves/CrashSafety.*", "--gtest_output=xml:" + report],
                          env=ENV, capture_output=True)
    points = {}
    for case in ElementTree.parse(report).iter("testcase"):
        for prop in case.iter("property"):
            if prop.get("name") == "kill_points":
                points[case.get("name").split("/")[-1]] = int(prop.get("value"))
    return done.returncode, points


def measure(pool, scratch_parent, quick):
    records = 100 if quick else 500
    template = common.scratch_folder(scratch_parent)
    if subprocess.run([common.SAVE_PROGRAM, "setup", str(records)], cwd=template, env=ENV).returncode != 0:
        raise SystemExit("crash_save setup failed")
    before = common.read_files(template, DATABASES)
    rng = random.Random(23)
    strace_jobs, random_jobs = [], []
    for kind in save_kinds():
        after, calls, seconds = reference(kind, template, scratch_parent)
        for call in calls[::8] if quick else calls:
            strace_jobs.append((kind, template, call, before, after, scratch_parent))
        for _ in range(4 if quick else 30):
            random_jobs.append((kind, template, rng.uniform(0, seconds * 1.2), before, after, scratch_parent))
    counts, faults = {}, []
    for kind, outcome, found in list(pool.imap_unordered(kill_at, strace_jobs)) + \
            list(pool.imap_unordered(kill_randomly, random_jobs)):
        counts.setdefault(kind, {}).setdefault(outcome, 0)
        counts[kind][outcome] += 1
        faults += ["%s: %s" % (kind, fault) for fault in found]
    status, points = crash_test_kill_points(scratch_parent) if not quick else (0, {})
    if status != 0:
        faults.append("the crash-safety test failed")
    per_kind = "; ".join("%s %d/%d/%d" % (kind, c.get("strace", 0), c.get("random kill", 0),
                                          c.get("finished first", 0)) for kind, c in counts.items())
    figures = {"kinds of save": len(counts), "records per file": records,
               "kills at a system call": sum(c.get("strace", 0) for c in counts.values()),
               "kills at random moments": sum(c.get("random kill", 0) for c in counts.values()),
               "random kills after the save ended": sum(c.get("finished first", 0) for c in counts.values()),
               "traced runs that ended before their kill point": sum(c.get("call not reached", 0)
                                                                     for c in counts.values()),
               "per kind (system call/random/ended)": per_kind,
               "crash test kill points per kind": ", ".join("%s %d" % item for item in points.items()) or "not run"}
    shutil.rmtree(template)
    return figures, faults
