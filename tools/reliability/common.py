"""What every measurement shares: the sanitizer build, scripted runs that answer the message boxes
they meet, and the checks made on every run."""
import os
import re
import shutil
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "build", "reliability")
SCRIPT_PROGRAM = os.path.join(BUILD, "src", "main", "quorvin-script")
SAVE_PROGRAM = os.path.join(BUILD, "tests", "crash_save")
SHELL_TESTS = os.path.join(BUILD, "tests", "shell_tests")
DATA = os.path.join(ROOT, "data")
SHIPPED = ["dietfood.dat", "catindex.dat", "cattable.dat", "RDAS.DAT", "wtable.dat", "exercise.alf",
           "exercise.seq", "diethelp.hlp", "WINHELP.HLP"]
STORED = ["user.dbs", "rdas.dbs", "globalop.dat", "mealplan.dbs", "exerplan.dbs", "daymeal.dat",
          "dayexer.dat", "recipe.dbs", "recifood.dbs", "newfoods.dbs"]
SCRATCH = "temp8534.912"
WIN_INI = "[windows]\ndevice=Printer,text,printout.txt\n"
TIMEOUT = 30
JOBS = 4

SANITIZER = re.compile(r"ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")
QUOTED = r'"(?:[^"\\]|\\.)*"'
BOX_SHOWN = re.compile(r"^[^:]*:(\d+): (?:expected .*, but )?message box (" + QUOTED + r") (" + QUOTED +
                       r") is (?:shown|open)", re.M)
# Ends every script: a box shown after the last line would otherwise end the run unanswered.
SENTINEL = "expect main"
LINE_FAILED = re.compile(r"^[^:]*:(\d+): (.*)$", re.M)


def build():
    """The sanitizer build of the programs the measurements run."""
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-DQUORVIN_SANITIZE=ON", "-DQUORVIN_BUILD_QT=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j", str(JOBS), "--target", "quorvin-script", "crash_save",
                    "shell_tests"], check=True, stdout=subprocess.DEVNULL)


def unquote(word):
    return re.sub(r'\\(.)', r'\1', word[1:-1])


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def scratch_folder(parent=None):
    return tempfile.mkdtemp(prefix="reliability-", dir=parent)


def fill_folder(folder, files):
    """Shipped files linked (they are only read), the given files written: a dict name -> bytes."""
    for name in SHIPPED:
        if name not in files:
            try:
                os.link(os.path.join(DATA, name), os.path.join(folder, name))
            except OSError:  # another disk
                shutil.copyfile(os.path.join(DATA, name), os.path.join(folder, name))
    for name, data in files.items():
        if data is not None:
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)
    with open(os.path.join(folder, "win.ini"), "w") as out:
        out.write(WIN_INI)


def read_files(folder, names=STORED):
    files = {}
    for name in names:
        path = os.path.join(folder, name)
        files[name] = open(path, "rb").read() if os.path.exists(path) else None
    return files


def clear_folder(folder):
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isdir(path):
            shutil.rmtree(path)
        else:
            os.unlink(path)


class Run:
    """One script carried through: every process run, the boxes it met, the lines it could not do."""

    def __init__(self):
        self.processes = 0
        self.boxes = []  # (caption, text)
        self.skipped = []  # (line, reason)
        self.faults = []  # words
        self.stdout = ""
        self.status = None
        self.folder = None


def run_script(folder, script, timeout=TIMEOUT, user=None, tag=""):
    """One process run of script in folder: (status or 'timeout', stdout, stderr)."""
    # Beside the folder, not in it: the folder may be full or read-only.
    path = folder.rstrip("/") + tag + ".script"
    with open(path, "w", encoding="utf-8", errors="surrogateescape") as out:
        out.write(script)
    environment = dict(os.environ, QUORVIN_WINDIR=folder, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                       UBSAN_OPTIONS="print_stacktrace=1")
    command = [SCRIPT_PROGRAM, path]
    if user:
        command = ["runuser", "-u", user, "--"] + command
    try:
        done = subprocess.run(command, cwd=folder, env=environment, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "timeout", "", ""
    finally:
        os.unlink(path)
    return (done.returncode, done.stdout.decode("utf-8", "surrogateescape"),
            done.stderr.decode("utf-8", "surrogateescape"))


def answer_boxes(lines, prepare, folder, rounds=60, user=None, clear=True):
    """Runs lines in folder (emptied, unless clear is False, and made afresh by prepare(folder)
    before each try) until the script ends: each message box the run meets is answered with its
    first button and the run repeated; a line that cannot be carried out (a dialog that did not
    open) is left out."""
    run = Run()
    run.folder = folder
    run.lines = list(lines) + [SENTINEL]
    lines = run.lines
    for _ in range(rounds):
        if clear:
            clear_folder(folder)
        prepare(folder)
        status, out, err = run_script(folder, "\n".join(lines) + "\n", user=user)
        run.processes += 1
        run.stdout, run.status = out, status
        if status == "timeout":
            run.faults.append("hang: no end within %d s" % TIMEOUT)
            return run
        if SANITIZER.search(err):
            found = SANITIZER.search(err)
            run.faults.append("sanitizer: " + err[found.start():found.start() + 300])
            return run
        if status == 0:
            return run
        box = BOX_SHOWN.search(err)
        failed = LINE_FAILED.search(err)
        if status == 1 and not box and failed and int(failed.group(1)) == len(lines):
            run.status = 0  # a dialog left open at the end
            return run
        if status == 1 and box:
            at = int(box.group(1)) - 1
            caption, text = unquote(box.group(2)), unquote(box.group(3))
            # A script word holds no line break: a text of two lines is matched by *.
            lines.insert(at, "message %s %s" % (box.group(2), "*" if "\n" in text else box.group(3)))
            run.boxes.insert(sum(1 for line in lines[:at] if line.startswith("message ")), (caption, text))
            continue
        if status == 2 and failed and "program ended before" in failed.group(2):
            return run
        if status == 2 and failed:
            at = int(failed.group(1)) - 1
            run.skipped.append((lines[at], failed.group(2)))
            del lines[at]
            continue
        run.faults.append("exit status %s: %s" % (status, err.strip()[-300:]))
        return run
    run.faults.append("more than %d rounds" % rounds)
    return run


NOT_WORDS = re.compile(r"\b(nan|inf|-inf|\+nan|2147483647|-2147483648)\b", re.I)


def box_faults(boxes):
    """A box must say what went wrong in words: letters, no control characters, no broken numbers."""
    faults = []
    for caption, text in boxes:
        if not re.search(r"[A-Za-z]{3}", text) or re.search(r"[\x00-\x08\x0b\x0c\x0e-\x1f\x7f]", text):
            faults.append("box without words: %r %r" % (caption, text))
        if NOT_WORDS.search(text):
            faults.append("box shows a broken number: %r" % text)
    return faults


def output_faults(stdout):
    """What a dump shows the person (reports, fields, printouts) never holds inf, NaN or a wrapped integer."""
    found = NOT_WORDS.search(stdout)
    return ["shown: %r" % stdout[max(0, found.start() - 60):found.end() + 20]] if found else []
