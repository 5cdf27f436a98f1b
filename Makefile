# The two commands of the README, `make run` and `make test`, and the deeper checks. Each first
# installs the Debian packages it needs (scripts/setup.sh SET) and builds what it runs.
.PHONY: all setup run test fuzz test-sanitize bench deb

all: setup

setup:
	@bash scripts/setup.sh run

run:
	@bash scripts/setup.sh run
	./build/kuflomat

test:
	@bash scripts/setup.sh test
	@bash scripts/test.sh

# Each fuzz target for a bounded time (FUZZ_SECONDS, 60 unless set).
fuzz:
	@bash scripts/setup.sh fuzz
	@bash scripts/fuzz.sh

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	@bash scripts/setup.sh test
	@bash scripts/sanitize.sh

# The benchmarks, with a table of their figures (see bench/README.md).
bench:
	@bash scripts/setup.sh bench
	@bash scripts/bench.sh

# The Debian binary package, built out of tree into build-deb/ (see README.md, Installing).
deb:
	@bash scripts/setup.sh deb
	@bash scripts/deb.sh build-deb
