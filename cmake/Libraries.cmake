find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What every layer may include.
pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt gmpxx gmp)

# What only the source files of the engine and the device layer may include.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf vorbisfile alsa glesv2 box2d sqlite3 libzip libcurl libcrypto)

# Sets `out` to every source file below the folder.
function(sources_below out folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${out} ${found} PARENT_SCOPE)
endfunction()
