# awk -v pid=UNIX_PID -f first_idle_requests.awk DUMP: from a wineserver's
# protocol dump (wineserver -d1), the requests of the process of that Unix
# pid up to its main thread's first wait for input that blocks, as
# "REQUESTS SET_WINDOW_POS"; every request's count by name on stderr.
BEGIN { main = "" }
main == "" && index($0, "init_first_thread( unix_pid=" pid ",") { main = substr($1, 1, 4); mine[main] = 1 }
main == "" { next }
{
    tid = substr($1, 1, 4)
    if (!(tid in mine)) next
    rest = substr($0, 7)
    if (rest ~ /^[a-z_]+\(\) = /) {
        if (rest ~ /^new_thread\(\) = 0 /) { t = rest; sub(/.*tid=/, "", t); mine[substr(t, 1, 4)] = 1 }
        if (waiting && tid == main && rest ~ /^select\(\) = PENDING/) {
            printf "%d %d\n", n, count["set_window_pos"]
            for (k in count) printf "%s %d\n", k, count[k] > "/dev/stderr"
            exit
        }
    } else if (match(rest, /^[a-z_]+\(/)) {
        name = substr(rest, 1, RLENGTH - 1)
        n++
        count[name]++
        # The message loop's wait: for the queue, once it was found empty.
        if (tid == main) {
            waiting = name == "select" && index(rest, "timeout=infinite") && last == "get_message"
            last = name
        }
    }
}
