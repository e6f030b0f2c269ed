#!/usr/bin/env bash
# From a key to Orca's first word of what it brings: read from an Orca debug file (the one
# tests/orca_speech_test.sh keeps with ORCA_DEBUG_COPY=FILE). Orca echoes each key it is given
# ("return "), so the time from that echo to the next question Orca says is the time a blind pupil
# waits for the next question: in the timed test ("Question 4: ..."), and in the practice (the
# question said with Check Answer after Enter on a target). Prints the count, median and worst of
# each, in milliseconds.
#
#   ORCA_DEBUG_COPY=/tmp/orca.txt ctest --preset default -R orca_speech
#   bench/key_to_speech.sh /tmp/orca.txt
set -eu
debug=${1:?usage: key_to_speech.sh ORCA-DEBUG-FILE}
[ -r "$debug" ] || { echo "cannot read $debug"; exit 1; }

awk '
function seconds(stamp,    part) {
    split(stamp, part, ":")
    return part[1] * 3600 + part[2] * 60 + part[3]
}
/ - SPEECH OUTPUT: / {
    said = $0
    sub(/^.* - SPEECH OUTPUT: \047/, "", said)
    sub(/\047[ ]*\{.*$/, "", said)
    at = seconds($1)
    if (said == "return " || said == "KP_Enter " || said == "enter ") { key = at; next }
    if (key == "") next
    # A countdown or a verdict between: what follows was not brought by the key.
    if (said ~ /^notification /) { key = ""; next }
    if (said ~ /^Question [0-9]+: /) { timed[++nt] = (at - key) * 1000; key = ""; next }
    if (said ~ /^[0-9]+ . [0-9]+\. (Hundreds|Tens|Ones)/) { practice[++np] = (at - key) * 1000; key = ""; next }
}
function report(name, list, n,    i, j, t, median) {
    if (n == 0) { printf "%-10s no questions found\n", name; return }
    for (i = 2; i <= n; ++i) { t = list[i]; for (j = i - 1; j >= 1 && list[j] > t; --j) list[j + 1] = list[j]; list[j + 1] = t }
    median = n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
    printf "%-10s %3d questions   median %5.0f ms   worst %5.0f ms\n", name, n, median, list[n]
}
END {
    report("timed test", timed, nt)
    report("practice", practice, np)
}
' "$debug"
