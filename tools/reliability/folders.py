"""Saves onto a full disk, a write-protected one and a folder the person may not write: each kind of
save keeps the old file and says why in words."""
import os
import subprocess

import base
import common

CAUSES = {"full": "The disk is full.", "read-only": "The disk is write-protected.",
          "unwritable": "The system denies access to the folder or the file."}


def saves():
    """Each kind of save, with the file it rewrites."""
    return [("new user", "user.dbs", base.new_user("Zed New", 41)),
            ("personal RDAs", "rdas.dbs", ['command 18', 'type 300 "2400"', 'click 420']),
            ("options", "globalop.dat", ['command 98', 'type 802 "3100"', 'click 420']),
            ("new meal plan", "mealplan.dbs", base.meal_plan("Week Z", "apple")),
            ("meal plan edit", "mealplan.dbs", ['command 25', 'dblclick 701 "Week 1"', 'type 470 "4"', 'click 420']),
            ("meal plan delete", "mealplan.dbs", ['command 25', 'select 701 "Week 2"', 'click 703']),
            ("new exercise plan", "exerplan.dbs", base.exercise_plan("Active Z")),
            ("day meal plan", "daymeal.dat", ['command 23', 'type 470 "3"', 'click 420']),
            ("day exercise plan", "dayexer.dat", ['command 19', 'type 470 "50"', 'click 420']),
            ("new recipe", "recipe.dbs", base.recipe("Dish Z", 0)),
            ("recipe delete", "recipe.dbs", ['command 50', 'select 301 "Dish 2"', 'click 303']),
            ("new own food", "newfoods.dbs", base.own_food("ZED FOOD", 120)),
            ("own food delete", "newfoods.dbs", ['command 42', 'select 201 #1', 'click 203'])]


def mount(folder, options):
    return subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder], capture_output=True).returncode == 0


def umount(folder):
    subprocess.run(["umount", folder], capture_output=True)


def prepare_full(folder, files):
    common.fill_folder(folder, files)
    # The shipped files were linked from elsewhere: on this disk they are copies.
    filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(filler, b"\0" * 4096) > 0:
            pass
    except OSError:
        pass
    os.close(filler)


def one_save(setting, what, file_name, lines, base_files, scratch_parent):
    folder = common.scratch_folder(scratch_parent)
    os.chmod(folder, 0o755)
    opening = ['command 11', 'dblclick 100 "%s"' % base.USER, 'click 190']
    faults = []
    try:
        if setting in ("full", "read-only") and not mount(folder, "size=8m"):
            return None
        if setting == "full":
            prepare = lambda f: prepare_full(f, base_files)  # noqa: E731
        elif setting == "read-only":
            def prepare(f):
                umount(f)
                mount(f, "size=8m")
                common.fill_folder(f, base_files)
                subprocess.run(["mount", "-o", "remount,ro", f], check=True)
        else:
            prepare = lambda f: common.fill_folder(f, base_files)  # noqa: E731
        # A read-only disk cannot be cleared between tries: it is mounted afresh each time.
        run = common.answer_boxes(opening + lines, prepare, folder, clear=setting != "read-only",
                                  user="nobody" if setting == "unwritable" else None)
        after = common.read_files(folder, [file_name])[file_name]
        faults += run.faults + common.box_faults(run.boxes)
        if after != base_files[file_name]:
            faults.append("%s changed" % file_name)
        if not any(CAUSES[setting] in text for _, text in run.boxes):
            faults.append("no box names the cause; boxes: %r" % run.boxes)
        return setting, what, run.processes, faults
    finally:
        umount(folder)
        common.clear_folder(folder)
        os.rmdir(folder)


def measure(base_files, scratch_parent):
    os.chmod(scratch_parent, 0o755)  # the unprivileged runs read their scripts there
    files = {name: data for name, data in base_files.items()}
    counts, faults, refused_settings = {}, [], []
    for setting in CAUSES:
        for what, file_name, lines in saves():
            result = one_save(setting, what, file_name, lines, files, scratch_parent)
            if result is None:
                refused_settings.append(setting)
                break
            _, _, processes, found = result
            counts[setting] = counts.get(setting, 0) + 1
            faults += ["%s folder, %s: %s" % (setting, what, fault) for fault in found]
    figures = {"saves": sum(counts.values()),
               "per setting": ", ".join("%s %d" % item for item in counts.items()),
               "settings that could not be made": ", ".join(refused_settings) or "none"}
    return figures, faults
