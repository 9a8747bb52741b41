# tools/bench.py BUILD REPETITIONS: the measuring half of tools/bench, which
# builds BUILD and then runs this.
import json, os, random, shutil, statistics, subprocess, sys, tempfile, time

build, reps = sys.argv[1], int(sys.argv[2])
work = tempfile.mkdtemp(prefix="tickwell-bench-")
results = []

def env(**extra):
    e = dict(os.environ)
    e.update(QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", LANG="C.UTF-8", TZ="UTC",
             HOME=os.path.join(work, "home"), XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
    e.pop("TICKWELL_BENCH", None)
    e.update(extra)
    return e

os.makedirs(os.path.join(work, "home"))
os.makedirs(os.path.join(work, "runtime"), mode=0o700)

def timed(cmd, environment, statuses=(0,)):
    """Wall time in seconds of one whole process, from its spawn to its exit.
    posix_spawn starts it without copying this script's process, so the time
    is the program's own and not a fork of Python's or of a second program's."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(shutil.which(cmd[0]) or cmd[0], cmd, environment,
                             file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, status, _ = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    finally:
        os.close(devnull)
    if os.waitstatus_to_exitcode(status) not in statuses:
        sys.exit(f"{' '.join(cmd)} failed ({os.waitstatus_to_exitcode(status)})")
    return wall

def peak(cmd, environment, statuses=(0,)):
    """Peak resident memory in kB of one whole process, from GNU time: a
    child's maximum resident set counts the process it was forked or spawned
    from, and this script's own is larger than a small program's."""
    report = os.path.join(work, "time.out")
    p = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + cmd, env=environment,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if p.returncode not in statuses:
        sys.exit(f"{' '.join(cmd)} failed ({p.returncode}): {p.stderr.decode(errors='replace')}")
    with open(report) as f:
        return int(f.read().split()[-1])

def run(cmd, environment, statuses=(0,)):
    """Wall time in seconds and peak resident memory in kB, from two runs."""
    return timed(cmd, environment, statuses), peak(cmd, environment, statuses)

def figure(name, value, baseline, unit, limit, note=""):
    ratio = value / baseline if baseline else float("inf")
    ok = ratio <= limit
    results.append(ok)
    print(f"  {name}: {value:.3f} {unit} against {baseline:.3f} {unit}: {ratio:.3f} times"
          f" (at most {limit}) {'ok' if ok else 'OVER'}{note}")

def absolute(name, value, unit, limit):
    ok = value <= limit
    results.append(ok)
    print(f"  {name}: {value:.3f} {unit} (at most {limit}) {'ok' if ok else 'OVER'}")

def program_copy(name):
    """tickwell in a directory of its own: it keeps its settings and default log beside itself."""
    d = os.path.join(work, name)
    os.makedirs(d)
    shutil.copy2(os.path.join(build, "src", "tickwell"), d)
    return os.path.join(d, "tickwell")

print(f"Tickwell figures on {os.cpu_count()} cores ({reps} repetitions, medians)")

# --- UpdateLog against the bare file work -------------------------------------
out = subprocess.run([os.path.join(build, "bench", "bench_updatelog"),
                      "--benchmark_filter=^(BM_UpdateLog|BM_FileWorkBaseline)$",
                      # The two take turns, so that a slow spell of the disk falls on both alike.
                      f"--benchmark_repetitions={max(reps // 2, 10)}", "--benchmark_enable_random_interleaving=true",
                      "--benchmark_report_aggregates_only=true",
                      "--benchmark_format=json"], cwd=work, env=env(), check=True, capture_output=True, text=True)
medians = {b["run_name"]: b["real_time"] for b in json.loads(out.stdout)["benchmarks"]
           if b.get("aggregate_name") == "median"}
print("UpdateLog on 800 sessions")
figure("time", medians["BM_UpdateLog"], medians["BM_FileWorkBaseline"], "ms", 1.5, " (baseline: the file work alone)")

# --- File > History on 800 sessions --------------------------------------------------
out = subprocess.run([os.path.join(build, "bench", "bench_historywindow"), "--benchmark_filter=^BM_OpenHistoryWindow$",
                      f"--benchmark_repetitions={max(reps // 2, 10)}", "--benchmark_report_aggregates_only=true",
                      "--benchmark_format=json"], cwd=work, env=env(), check=True, capture_output=True, text=True)
medians = {b["run_name"]: b["real_time"] for b in json.loads(out.stdout)["benchmarks"]
           if b.get("aggregate_name") == "median"}
print("File > History opening on 800 sessions, shown and painted")
absolute("time", medians["BM_OpenHistoryWindow"], "ms", 50)

# --- start-up ----------------------------------------------------------------------
tickwell = program_copy("startup")
bare = os.path.join(build, "bench", "bare_window")
for _ in range(3):  # the first start creates the default log and settings; and warms the caches
    run([tickwell], env(TICKWELL_BENCH="startup"))
    run([bare], env())
plain = os.path.join(build, "bench", "plain_controls")
run([plain], env())
walls, rss, bare_walls, bare_rss, plain_walls, plain_rss = [], [], [], [], [], []
for _ in range(reps):
    w, m = run([tickwell], env(TICKWELL_BENCH="startup"))
    walls.append(w * 1000); rss.append(m / 1024)
    w, m = run([bare], env())
    bare_walls.append(w * 1000); bare_rss.append(m / 1024)
    w, m = run([plain], env())
    plain_walls.append(w * 1000); plain_rss.append(m / 1024)
print("Start-up to the main window shown and closed (baseline: Qt's own controls alone, as the main window"
      " places them, with none of the program's work)")
figure("time", statistics.median(walls), statistics.median(plain_walls), "ms", 1.0)
figure("peak memory", statistics.median(rss), statistics.median(plain_rss), "MiB", 1.03)
print("  reference, not a figure: a bare Qt window of the same size:")
print(f"    {statistics.median(bare_walls):.3f} ms (the program takes {statistics.median(walls) / statistics.median(bare_walls):.3f}"
      f" times it), {statistics.median(bare_rss):.3f} MiB ({statistics.median(rss) / statistics.median(bare_rss):.3f} times)")

# --- idle cost ---------------------------------------------------------------------
def sample(pid):
    switches = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return switches, int(fields[11]) + int(fields[12])

def idle(name, mode, display=None):
    """Wake-ups a second and CPU share of one run, measured over 10 s once its
    start is over; on the offscreen platform, or on the X server display."""
    program = program_copy(name)
    extra = {"TICKWELL_BENCH": mode} if mode else {}
    if display:
        extra.update(QT_QPA_PLATFORM="xcb", DISPLAY=display)
    p = subprocess.Popen([program], env=env(**extra), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(3)  # the start is over
    s0, c0 = sample(p.pid)
    time.sleep(10)
    s1, c1 = sample(p.pid)
    p.kill()
    p.wait()
    return (s1 - s0) / 10.0, (c1 - c0) / os.sysconf("SC_CLK_TCK") / 10.0 * 100

print("Idle cost over 10 s (wake-ups: the process's context switches, all threads)")
wakeups, cpu = idle("idle", None)
absolute("no timer running, wake-ups a second", wakeups, "/s", 0)
wakeups, cpu = idle("timing", "timing")
absolute("timer running, wake-ups a second", wakeups, "/s", 2.2)
absolute("timer running, CPU", cpu, "% of one core", 1.0)
wakeups, cpu = idle("summary-idle", "summary-idle")
absolute("Summary window open, no timer running, wake-ups a second", wakeups, "/s", 0)
wakeups, cpu = idle("summary", "summary")
absolute("Summary window open, timer running, wake-ups a second", wakeups, "/s", 2.2)
wakeups, cpu = idle("history-idle", "history-idle")
absolute("History window open, no timer running, wake-ups a second", wakeups, "/s", 0)

class XServer:
    """An X server of its own (Xvfb) with a system tray (wmdocker) on it: the
    offscreen platform has no X event queue, whose wake-ups a desktop pays."""
    def __enter__(self):
        ready, announce = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(announce), "-screen", "0", "1024x768x24",
                                      "-nolisten", "tcp"], pass_fds=(announce,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(announce)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(ready, 16)
            if not chunk:
                sys.exit("Xvfb did not start")
            number += chunk
        os.close(ready)
        self.display = ":" + number.decode().strip()
        xenv = env(DISPLAY=self.display)
        self.tray = subprocess.Popen(["wmdocker"], env=xenv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A dock app's window is shown by the window manager; Xvfb has none.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Docker$", "windowmap", "--sync"], env=xenv,
                       check=True, stdout=subprocess.DEVNULL, timeout=20)
        return self

    def __exit__(self, *exc):
        for p in (self.tray, self.xvfb):
            p.kill()
            p.wait()

print("Idle cost on an X server (Xvfb, with a system tray) over 10 s: the Summary open, then Begin's bar up,"
      " the tray's icon shown")
with XServer() as x:
    wakeups, cpu = idle("x-views", "views", x.display)
    absolute("timer running, wake-ups a second", wakeups, "/s", 2.2)
    absolute("timer running, CPU", cpu, "% of one core", 1.0)
    wakeups, cpu = idle("x-views-idle", "views-idle", x.display)
    absolute("no timer running, wake-ups a second", wakeups, "/s", 0)
    wakeups, cpu = idle("x-idle", None, x.display)
    absolute("the main window alone, no timer running, wake-ups a second", wakeups, "/s", 0)

# --- the command line against Timewarrior -----------------------------------------
log = os.path.join(work, "cli", "JUNE.LOG")
os.makedirs(os.path.dirname(log))
db = os.path.join(work, "timewarrior")
os.makedirs(os.path.join(db, "data"))
open(os.path.join(db, "timewarrior.cfg"), "w").close()
tool = os.path.join(build, "cli", "tickwell-log")
rng = random.Random(800)
first = time.mktime((2025, 1, 1, 8, 0, 0, 0, 0, -1))
timew_env = env(TIMEWARRIORDB=db)
for i in range(800):
    start = time.gmtime(first + i * 21 * 3600 + rng.randrange(0, 3600) // 60 * 60)
    secs = [rng.randrange(60, 7200), rng.randrange(0, 1800), 0, 0]
    user = f"User{i % 20}"
    when = time.strftime("%Y-%m-%d %H:%M", start)
    subprocess.run([tool, "update", log, "--user", user, "--start", when, "--secs", ",".join(map(str, secs))],
                   env=env(), check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.gmtime(time.mktime(start) + sum(secs))
    subprocess.run(["timew", "track", time.strftime("%Y-%m-%dT%H:%M:%S", start), "-",
                    time.strftime("%Y-%m-%dT%H:%M:%S", end), user, ":quiet"],
                   env=timew_env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
walls, rss, tw_walls, tw_rss = [], [], [], []
for _ in range(3):
    run([tool, "update", log], env())
    run(["timew", "summary", "2024-01-01", "-", "2028-01-01"], timew_env)
for _ in range(reps):
    w, m = run([tool, "update", log], env())
    walls.append(w * 1000); rss.append(m / 1024)
    w, m = run(["timew", "summary", "2024-01-01", "-", "2028-01-01"], timew_env)
    tw_walls.append(w * 1000); tw_rss.append(m / 1024)
print("tickwell-log update of an 800-session log (baseline: timew summary over the same 800 sessions)")
figure("time", statistics.median(walls), statistics.median(tw_walls), "ms", 0.12)
figure("peak memory", statistics.median(rss), statistics.median(tw_rss), "MiB", 1.0)

# --- a log of 1,000,000 session lines -------------------------------------------------
# Far more than a log takes: every command that reads it reads it whole and
# says it is full. The floor is a C program that reads the file whole.
big = os.path.join(work, "big", "big.log")
os.makedirs(os.path.dirname(big))
subprocess.run([tool, "update", big, "--user", "Pat", "--start", "2026-01-01 10:00", "--secs", "60,0,0,0"],
               env=env(), check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
with open(big, "rb") as f:
    report = f.read()
with open(big, "ab") as f:
    lines = []
    for i in range(1_000_000):
        day, minute = divmod(i, 1440)
        lines.append(b"%02d/%02d/%02d %02d:%02d Pat        0:01:00  0:00:00  0:00:00  0:00:00  0:01:00  \r\n"
                     % (1 + day // 28 % 12, 1 + day % 28, 25 - day // 336 % 20, minute // 60, minute % 60))
    f.write(b"".join(lines))
del lines
size_mb = os.path.getsize(big) / 1e6
floor = os.path.join(build, "bench", "read_whole")
big_commands = [
    ("check", [tool, "check", big]),
    ("status", [tool, "status", big]),
    ("export", [tool, "export", big, "--format", "csv"]),
    ("refused update", [tool, "update", big, "--user", "Kim", "--start", "2026-06-01 10:00"]),
]
floor_walls, floor_rss = [], []
walls = {name: [] for name, _ in big_commands}
rss = {name: [] for name, _ in big_commands}
big_reps = max(reps // 3, 5)
for _ in range(2):
    run([floor, big], env())
for _ in range(big_reps):
    w, m = run([floor, big], env())
    floor_walls.append(w * 1000); floor_rss.append(m / 1024)
    for name, cmd in big_commands:
        w, m = run(cmd, env(), statuses=(1,))
        walls[name].append(w * 1000); rss[name].append(m / 1024)
print(f"A log of 1,000,000 session lines ({size_mb:.0f} MB; baseline: reading it whole, bench/read_whole.c)")
for name, _ in big_commands:
    figure(f"{name} time", statistics.median(walls[name]), statistics.median(floor_walls), "ms", 3.0)
    figure(f"{name} peak memory", statistics.median(rss[name]), statistics.median(floor_rss), "MiB", 1.3)

# --- accuracy ----------------------------------------------------------------------
worst = 0
for seed in range(1, 6):
    out = subprocess.run([os.path.join(build, "bench", "bench_accuracy"), str(seed)], check=True,
                         capture_output=True, text=True).stdout.split()
    worst = max(worst, int(out[0]))
print("Accuracy over 10 simulated hours, wake-ups up to 400 ms late or early (5 runs)")
absolute("largest difference from the true elapsed seconds", worst, "s", 1)

shutil.rmtree(work, ignore_errors=True)
print("all figures within their limits" if all(results) else "SOME FIGURES ARE OVER THEIR LIMITS")
sys.exit(0 if all(results) else 1)
