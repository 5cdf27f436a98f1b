# The two commands of the README: `make run` and `make test`.
.PHONY: all setup run test fuzz test-sanitize bench

all: setup

setup:
	@bash scripts/setup.sh

run: setup
	./build/kuflomat

test: setup
	@bash scripts/test.sh

# Each fuzz target for a bounded time (FUZZ_SECONDS, 60 unless set).
fuzz: setup
	@bash scripts/fuzz.sh

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@bash scripts/sanitize.sh

# The benchmarks, with a table of their figures (see bench/README.md).
bench: setup
	@bash scripts/bench.sh
