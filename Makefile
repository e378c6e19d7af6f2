# Thin wrapper: `make run` starts the program, `make test` runs every test.
# Both install the Debian packages the build needs when they are missing.
# `make fuzz-short` runs each fuzz target for a few seconds and the random run
# of the window for a few thousand actions, under the address and
# undefined-behaviour sanitizers (installing clang first); it is not part of
# `make test`. `make test-windows` builds everything without Qt and its tests
# for 64-bit Windows with MinGW-w64 and runs them under Wine.
# `make run-smoke` starts the built program offscreen for a few seconds and
# checks that it closes cleanly when asked to stop.
# `make package` builds the Debian package build/brimsota_<version>_<arch>.deb;
# `make package-test` installs it into a fresh Debian 12 root (as root; on
# this machine otherwise) and starts the installed program there.

BUILD_DIR ?= build
# The build, the tests (the window tests, which lay the window out in the
# three font families, the desktop-file validators and the start of an
# installed copy under Xvfb).
PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins \
            qt6-charts-dev libqt6printsupport6 libgl-dev libvulkan-dev libgtest-dev \
            fonts-dejavu-core fonts-liberation2 fonts-noto-core \
            desktop-file-utils appstream xvfb xauth x11-utils poppler-utils
FUZZ_PACKAGES := clang libclang-rt-14-dev pkg-config
WINDOWS_BUILD_DIR ?= build-windows
WINDOWS_PACKAGES := cmake make g++-mingw-w64-x86-64-posix googletest wine64
# CPack's DEB generator finds dependencies with dpkg-shlibdeps and `file`.
PACKAGE_PACKAGES := dpkg-dev file
# A fresh root is made with debootstrap.
PACKAGE_TEST_PACKAGES := debootstrap
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps fuzz-deps windows-deps package-deps package-test-deps configure build run \
        run-smoke test package package-test fuzz-short test-windows clean

all: build

# Installs whichever of $(1) is missing.
define install-missing
	@missing=""; for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

fuzz-deps:
	$(call install-missing,$(FUZZ_PACKAGES))

windows-deps:
	$(call install-missing,$(WINDOWS_PACKAGES))

package-deps:
	$(call install-missing,$(PACKAGE_PACKAGES))

package-test-deps:
	$(call install-missing,$(PACKAGE_TEST_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j$$(nproc)

run: build
	cd $(BUILD_DIR) && ./brimsota

run-smoke: build
	cd $(BUILD_DIR) && $(CURDIR)/packaging/start-stop.sh ./brimsota --settings ./бримсота.ini

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure

package: build package-deps
	rm -f $(BUILD_DIR)/brimsota_*.deb
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -l $(BUILD_DIR)/brimsota_*.deb

package-test: package package-test-deps
	packaging/test-deb.sh $(BUILD_DIR)/brimsota_*.deb

fuzz-short: deps fuzz-deps
	bash fuzz/run.sh --short

test-windows: windows-deps
	cmake -S tools/windows -B $(WINDOWS_BUILD_DIR)
	cmake --build $(WINDOWS_BUILD_DIR) -j$$(nproc)
	cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure

clean:
	rm -rf $(BUILD_DIR) $(WINDOWS_BUILD_DIR)
