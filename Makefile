# make run  — installs what is missing, builds, creates the demo database on first use
#             and starts the program on it (embedded engine).
# make test — installs what is missing, builds and runs every test.

BUILD ?= build
RUN_DIR ?= run
JOBS ?= 2

.PHONY: deps build run test test-asan bench format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD) $(RUN_DIR)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	@$(BUILD)/bench/bench_open_list --small
	@$(BUILD)/bench/bench_startup

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer. The leak checker
# is off while they run: its tracer can crash while Firebird's threads are still ending at
# exit, failing a test that passed. Address and undefined-behaviour errors stay fatal.
test-asan: deps
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCP_SANITIZE=ON > /dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) --timeout 600
