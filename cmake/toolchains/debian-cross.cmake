# Debian's cross compiler for one architecture: CROSS_TRIPLET (aarch64-linux-gnu, ...) and
# CMAKE_SYSTEM_PROCESSOR are set by the architecture's file, which then includes this one.
# Programs are linked statically, so that qemu-user runs them with no target libraries installed,
# and the architecture's qemu is the emulator CMake runs them with.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU})
