# Front door. `make run` and `make test` work on a fresh Debian 12 machine.
BUILD      := build
SKETCHES   := $(BUILD)/sketches
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
CMAKE_GEN  := -G Ninja
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local

.PHONY: all deps configure build ramulex ramulex-gui run run-desktop run-headless test test-main \
        test-asan test-fuzz bench fuzz fuzz-build format clean install

all: build

deps:
	scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# Only what the main job runs; tests and benchmarks are built by `make test` and `make bench`.
ramulex: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target ramulex

ramulex-gui: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target ramulex ramulex-gui

# With a display the desktop starts on the Demo configuration; without one the headless
# demonstration below runs instead.
run:
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(MAKE) --no-print-directory run-desktop; \
	else echo "No display (DISPLAY, WAYLAND_DISPLAY): the desktop needs one; running the headless demonstration."; \
	  $(MAKE) --no-print-directory run-headless; fi

# The programs, the desktop entry with its icon and the demo data under PREFIX (make install
# PREFIX=~/.local puts the desktop into the user's application menu).
install: ramulex-gui
	cmake --install $(BUILD) --prefix $(PREFIX)

run-desktop: ramulex-gui
	scripts/register-demo $(BUILD)/bin/ramulex
	$(BUILD)/bin/ramulex-gui --config Demo

# The main job: the fittings of every demo position, selected from the demo catalogue; then an
# order of all of them, saved into the Demo configuration's orders folder and registered there,
# and its material list; last the sketch of every demo position as PNG and SVG.
DEMO_ORDERS = $${XDG_DATA_HOME:-$$HOME/.local/share}/ramulex/demo/server/Orders

run-headless: ramulex
	scripts/register-demo $(BUILD)/bin/ramulex
	@for position in data/demo/positions/*.json; do \
	  echo "== $$position"; \
	  $(BUILD)/bin/ramulex calc --format table --catalogue data/demo/catalogue "$$position" || exit 1; \
	  echo; \
	done
	mkdir -p "$(DEMO_ORDERS)"
	$(BUILD)/bin/ramulex order new --catalogue data/demo/catalogue --replace --register Demo \
	  --no DEMO-1 --customer "Демо-заказчик" --out "$(DEMO_ORDERS)/DEMO-1.rfo370" \
	  data/demo/positions/*.json
	$(BUILD)/bin/ramulex registry list --config Demo
	$(BUILD)/bin/ramulex order matlist --sort id --catalogue data/demo/catalogue \
	  "$(DEMO_ORDERS)/DEMO-1.rfo370"
	mkdir -p $(SKETCHES)
	@for position in data/demo/positions/*.json; do \
	  name=$$(basename "$$position" .json); \
	  for picture in png svg; do \
	    $(BUILD)/bin/ramulex sketch --catalogue data/demo/catalogue \
	      --out "$(SKETCHES)/$$name.$$picture" "$$position" || exit 1; \
	  done; \
	done
	@echo "Sketches of the demo positions (PNG and SVG): $(SKETCHES)/"

test: test-main test-asan test-fuzz

test-main: build
	cd $(BUILD) && ctest --output-on-failure

# The Qt-free libraries once more under AddressSanitizer and UndefinedBehaviorSanitizer:
# they parse files that come from elsewhere.
test-asan: deps
	[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) \
	  -DCMAKE_BUILD_TYPE=Debug -DRAMULEX_CORE_ONLY=ON -DRAMULEX_SANITIZE=ON
	cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure

bench: build
	for b in $(BUILD)/bin/*_bench; do $$b; done

# The fuzz targets and the writers of their first inputs, built by clang; nothing else of that build.
fuzz-build: deps
	[ -f $(FUZZ_BUILD)/build.ninja ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAMULEX_CORE_ONLY=ON -DRAMULEX_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target fuzz_targets

# A build of the fuzz targets and one pass over their first inputs, so that they cannot rot.
test-fuzz: fuzz-build
	fuzz/run-all $(FUZZ_BUILD) 0

# Runs every fuzz target for FUZZ_SECONDS each, corpus kept in fuzz-corpus/.
fuzz: fuzz-build
	fuzz/run-all $(FUZZ_BUILD) $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
