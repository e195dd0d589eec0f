# Two commands for a fresh Debian machine: `make play` and `make test`.
# Each installs what it is missing first (Debian packages, then npm ci).

SHELL := /bin/bash
JOBS ?= $(shell nproc)
export NODE_PATH := /usr/share/nodejs
FUZZ_SECONDS ?= 600
CI_FUZZ_SECONDS ?= 15

DEBIAN_PACKAGES := cmake ninja-build g++ clang-14 libclang-rt-14-dev python3 \
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev \
  libfmt-dev libfast-float-dev nlohmann-json3-dev libcli11-dev \
  emscripten binaryen zopfli nodejs chromium
BROWSER_PACKAGES := firefox-esr

.PHONY: play test deps browser-deps npm-deps native web asan fuzz-build fuzz fuzz-ci bench \
        test-native test-web test-asan test-browser frontend serve clean balance \
        screenshots

# Installs the Debian packages of $(1) that are not installed yet.
define install_missing
@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
$(2) \
if [ -n "$$missing" ]; then \
  echo "installing:" $$missing; \
  SUDO=$$([ "$$(id -u)" = 0 ] || echo sudo); \
  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
fi
endef

deps:
	$(call install_missing,$(DEBIAN_PACKAGES),command -v npm >/dev/null 2>&1 || missing="$$missing npm";)

# The second engine the browser suite and the screenshots drive, beside chromium.
browser-deps: deps
	$(call install_missing,$(BROWSER_PACKAGES))

npm-deps: deps
	@if [ -f web/package-lock.json ]; then \
	  if [ ! -d web/node_modules ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then \
	    cd web && npm ci --no-audit --no-fund; \
	  fi; \
	fi

native: deps
	cmake --preset native >/dev/null
	cmake --build --preset native -j $(JOBS)

asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

web: deps
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

fuzz-build: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

test-native: native
	cd build/native && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	cd build/asan && ctest --output-on-failure -j $(JOBS)

test-web: web
	cd build/web && ctest --output-on-failure

# Each fuzz target for a bounded time: `make fuzz` for the long run,
# `make fuzz-ci` (part of `make test`) briefly.
fuzz: fuzz-build
	tools/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

fuzz-ci: fuzz-build
	tools/run-fuzzers.sh build/fuzz $(CI_FUZZ_SECONDS)

# The bot plays a new game past level 100 in the player model's sessions and
# prints the time of every level (not part of `make test`: minutes of wall time),
# then a newcomer plays the first two levels; fails when either misses a target.
balance: native
	@build/native/src/app/sim/tuber-sim --balance 101; practised=$$?; \
	build/native/src/app/sim/tuber-sim --balance 3 --newcomer; newcomer=$$?; \
	exit $$((practised | newcomer))

bench: native
	@for b in build/native/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

frontend: web npm-deps
	@if [ -f web/package.json ]; then cd web && npm run build; fi

test-browser: frontend browser-deps
	@if [ -f web/package.json ]; then cd web && npm test; fi

# The table and every window at three phone sizes in both engines, to look at.
screenshots: frontend browser-deps
	cd web && npm run screenshots

test: test-native test-asan test-web fuzz-ci test-browser
	@echo "all tests passed"

play: frontend
	@if [ -f web/package.json ]; then cd web && npm run serve; \
	else echo "The game is not playable yet: the web shell has not landed."; fi

clean:
	rm -rf build web/dist
