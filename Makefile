# The two commands of the README, `make run` and `make test`, and the deeper checks. Each first
# installs the Debian packages it needs (scripts/setup.sh SET) and builds what it runs.
.PHONY: all setup run test fuzz test-sanitize test-cross bench deb web run-web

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

# The core, its unit tests and the scenario runner for arm64, armhf, i386, ppc64el and s390x, run
# under qemu-user against the native runner (see README.md, Other architectures).
test-cross:
	@bash scripts/setup.sh cross
	@bash scripts/test-cross.sh

# The benchmarks, with a table of their figures (see bench/README.md).
bench:
	@bash scripts/setup.sh bench
	@bash scripts/bench.sh

# The browser edition: a static site in build-web/site/ (see "Playing in a browser" in README.md).
web:
	@bash scripts/web.sh

# Builds the site and serves it on http://127.0.0.1:PORT/ (a free port, or PORT=...).
run-web: web
	@node scripts/serve-web.mjs build-web/site

# The Debian binary package, built out of tree into build-deb/ (see README.md, Installing).
deb:
	@bash scripts/setup.sh deb
	@bash scripts/deb.sh build-deb
