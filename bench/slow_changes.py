#!/usr/bin/env python3
"""Reads the probe's trace (PROBE_TRACE=1) and a `perf script` listing of the
scheduler's switches taken meanwhile; prints each change that took at least
`limit` ms with what held it up (see bench/slow-changes.sh).

usage: slow_changes.py trace sched.txt limit
"""
import re
import sys

PRESS = re.compile(r"run (\d+): (.*), pressed at ([\d.]+) s")
DAMAGE = re.compile(r"\s+([\d.]+) ms\s+damage")
SWITCH = re.compile(
    r"\s*(.+?)\s+(\d+)\s+\[(\d+)\]\s+([\d.]+):\s+sched:sched_switch:\s+"
    r"prev_comm=(.*?) prev_pid=(\d+) .*prev_state=(\S+) ==> next_comm=(.*?) next_pid=(\d+)")
PROGRAM = "varnok"
LONG_SLICE = 0.0025


def measured_changes(path):
    """(run, change, press time in s, ms to the frame) of every measured change."""
    changes, current, last = [], None, None
    with open(path, encoding="utf-8") as trace:
        for line in trace:
            press = PRESS.match(line)
            if press:
                current = [int(press.group(1)), press.group(2), float(press.group(3)), None]
                last = None
                continue
            damage = DAMAGE.match(line)
            if damage:
                last = float(damage.group(1))
            elif line.strip() == "matched" and current and current[0] > 0 and current[3] is None:
                # Run 0 only learns what each screen looks like.
                current[3] = last
                changes.append(tuple(current))
    return changes


def switches(path):
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            m = SWITCH.match(line)
            if m:
                yield (float(m.group(4)), int(m.group(3)), m.group(5), m.group(6), m.group(7),
                       m.group(8), m.group(9))


def main():
    trace, listing, limit = sys.argv[1], sys.argv[2], float(sys.argv[3])
    changes = measured_changes(trace)
    slow = [c for c in changes if c[3] >= limit]
    events = list(switches(listing)) if slow else []
    print(f"{len(slow)} of {len(changes)} changes took {limit} ms or longer")
    for run, name, start, ms in slow:
        end = start + ms / 1000
        running, waiting_on_disk = {}, {}
        idle = disk = 0.0
        long_slices = 0
        for when, cpu, prev, prev_pid, state, nxt, next_pid in events:
            if cpu in running:
                since, task = running[cpu]
                overlap = min(when, end) - max(since, start)
                if overlap > 0:
                    if task.startswith("swapper"):
                        idle += overlap
                    elif state == "R" and when - since >= LONG_SLICE:
                        long_slices += 1
            running[cpu] = (when, nxt)
            if prev == PROGRAM and state.startswith("D"):
                waiting_on_disk[prev_pid] = when
            if nxt == PROGRAM and next_pid in waiting_on_disk:
                since = waiting_on_disk.pop(next_pid)
                disk += max(0.0, min(when, end) - max(since, start))
        print(f"{ms:6.1f} ms  disk wait {disk * 1000:5.1f} ms  idle processor time "
              f"{idle * 1000:5.1f} ms  long slices {long_slices:2d}  run {run}: {name}")


if __name__ == "__main__":
    main()
