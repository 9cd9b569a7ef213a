# The two set-up commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test bench deps clean

deps:
	scripts/install-deps.sh

# The game on the demo data, in an optimised build.
run: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRANNOCH_TESTS=OFF -DBRANNOCH_BENCH=OFF
	cmake --build build/release -j $(JOBS)
	cd build/release && ./brannoch

# Every test, under AddressSanitizer and UndefinedBehaviorSanitizer (the benchmarks
# are built too, so that they keep compiling); then the clang build of the fuzz targets,
# each fuzzing its reader from its seed corpus for the same few thousand inputs on every machine.
FUZZ_RUNS ?= 3000
test: deps
	cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRANNOCH_SANITIZE=ON -DBRANNOCH_BENCH=ON
	cmake --build build/sanitize -j $(JOBS)
	cd build/sanitize && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) FUZZ_SEED=1 FUZZ_RUNS=$(FUZZ_RUNS) scripts/fuzz.sh --all

# The benchmarks, in an optimised build: every benchmark program, run beside the data folder.
bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRANNOCH_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	cmake --build build/bench --target run_benchmarks

clean:
	rm -rf build
