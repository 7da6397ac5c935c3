#!/bin/sh
# Two copies of the game on one user data folder: the second says so and quits without
# writing anything; the first plays on, quits cleanly, and its files read back whole.
#   second_copy_refuses.sh <game binary> <empty scratch folder>
game=$1
scratch=$2
data=$scratch/user-data
fail() {
  echo "FAIL: $1"
  [ -n "${first:-}" ] && kill "$first" 2>/dev/null
  exit 1
}
rm -rf "$scratch" && mkdir -p "$data" || fail "cannot make $scratch"
export VERLOMI_USER_DATA_DIR="$data"

"$game" --headless --frames 1000000 >"$scratch/first.log" 2>&1 &
first=$!
# The first copy has started once its files are written (at the end of its first frame).
waited=0
until [ -f "$data/profiles/0/settings.json" ] && [ -f "$data/profiles/0/profile.json" ]; do
  kill -0 "$first" 2>/dev/null || fail "the first copy ended early: $(cat "$scratch/first.log")"
  [ "$waited" -gt 600 ] && fail "the first copy never wrote its files"
  sleep 0.1
  waited=$((waited + 1))
done
sleep 1
before=$(ls -lR --time-style=full-iso "$data" && cat "$data/profiles/0/"*.json)

"$game" --headless --frames 5 >"$scratch/second.log" 2>&1
status=$?
[ "$status" -ne 0 ] || fail "the second copy ran: $(cat "$scratch/second.log")"
grep -q "already running on $data" "$scratch/second.log" ||
  fail "the second copy did not say why: $(cat "$scratch/second.log")"
after=$(ls -lR --time-style=full-iso "$data" && cat "$data/profiles/0/"*.json)
[ "$before" = "$after" ] || fail "the second copy changed the folder"

kill -TERM "$first"
wait "$first" || fail "the first copy did not quit cleanly: $(cat "$scratch/first.log")"
first=
grep -q "Goodbye" "$scratch/first.log" || fail "the first copy did not say goodbye"

# A third start reads the first's files: none of them is damaged.
"$game" --headless --frames 5 >"$scratch/third.log" 2>&1 || fail "$(cat "$scratch/third.log")"
if grep -q "fail to open\|damaged" "$scratch/third.log"; then
  fail "the first copy's files did not read back: $(cat "$scratch/third.log")"
fi
echo "second copy refused; first copy's files intact"
