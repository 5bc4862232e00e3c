#!/usr/bin/env bash
# A remote list of 40 promotion clips that never end, served from a loopback server: the game
# runs at a window (SDL's off-screen driver) for SECONDS of real time, and this reports its peak
# resident memory, the most threads it had at one time, the most clip connections the server
# served at once, and every log line other than the downloads' own.
# Usage: bench/endless_clips.sh [BINARY] [SECONDS]   (defaults: build/default/src/app/drommeldash, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/default/src/app/drommeldash}"
seconds="${2:-60}"
work="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

python3 - "$work" <<'PY' &
import http.server, json, socketserver, sys, threading
work = sys.argv[1]
lock = threading.Lock()
state = {"now": 0, "most": 0, "requests": 0}
class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def do_GET(self):
        port = self.server.server_address[1]
        if self.path == "/config.json":
            records = ";".join(f"{i}-http://127.0.0.1:{port}/clip{i}.mp4-https://store.example/g{i}-Game {i}"
                               for i in range(1, 41))
            body = json.dumps({"adduration": "30", "ad_inhouse": records}).encode()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        with lock:
            state["now"] += 1
            state["requests"] += 1
            state["most"] = max(state["most"], state["now"])
            open(f"{work}/server", "w").write(f"{state['most']} {state['requests']}\n")
        try:
            self.send_response(200)
            self.send_header("Content-Type", "video/mp4")
            self.end_headers()
            chunk = b"\0" * 65536
            while True:
                self.wfile.write(chunk)
        except OSError:
            pass
        finally:
            with lock:
                state["now"] -= 1
class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
server = Server(("127.0.0.1", 0), Handler)
open(f"{work}/port", "w").write(str(server.server_address[1]))
server.serve_forever()
PY
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port="$(cat "$work/port")"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --verbose --data-dir "$work/data" --seconds "$seconds" \
  --remote-config "http://127.0.0.1:$port/config.json" 2>"$work/log" &
game_pid=$!
peak=0 threads=0
while kill -0 "$game_pid" 2>/dev/null; do
  if status="$(cat /proc/$game_pid/status 2>/dev/null)"; then
    hwm="$(awk '/^VmHWM/ {print $2}' <<<"$status")"
    t="$(awk '/^Threads/ {print $2}' <<<"$status")"
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak="$hwm"
    [ -n "$t" ] && [ "$t" -gt "$threads" ] && threads="$t"
  fi
  sleep 0.1
done
status=0
wait "$game_pid" || status=$?
read -r most requests < "$work/server" || true
echo "exit status: $status"
echo "peak resident memory: $((peak / 1024)) MB"
echo "most threads at once: $threads"
echo "clip requests: ${requests:-0}, most served at once: ${most:-0}"
echo "download errors: $(grep -c '^download error' "$work/log" || true)"
echo "other log lines:"
grep -v -e "^download error" -e "^Downloading!" "$work/log" | cut -c1-160 | sort | uniq -c | sort -rn | head -40
