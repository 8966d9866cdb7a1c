#!/usr/bin/env python3
"""Runs a command and prints its wall seconds, CPU seconds (user + system
of the whole process, from the kernel's accounting of the child: finer
than time(1)'s hundredths) and exit status, or "- - timeout" past the cap.

usage: cputime.py CAP OUT COMMAND [ARG...]   (its standard output to OUT)
"""
import resource
import subprocess
import sys
import time


def main():
    cap, out, cmd = float(sys.argv[1]), sys.argv[2], sys.argv[3:]
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    with open(out, "wb") as f:
        try:
            status = subprocess.run(cmd, stdout=f, stderr=subprocess.DEVNULL,
                                    timeout=cap).returncode
        except subprocess.TimeoutExpired:
            print("- - timeout")
            return
    wall = time.monotonic() - start
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = r.ru_utime + r.ru_stime - before.ru_utime - before.ru_stime
    print("%.3f %.3f %d" % (wall, cpu, status))


if __name__ == "__main__":
    main()
