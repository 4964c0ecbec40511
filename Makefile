# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: run test bench deps build-release build-test clean

deps:
	@tools/install-deps.sh

build-release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRICKFIELD_TESTS=OFF
	cmake --build build/release -j $(JOBS)

build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRICKFIELD_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

run: build-release
	build/release/app/brickfield $(RUN_ARGS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRICKFIELD_TESTS=OFF -DBRICKFIELD_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in $$(find build/bench/bench -maxdepth 3 -type f -executable -name 'bench_*'); do echo "== $$b"; $$b; done

clean:
	rm -rf build
