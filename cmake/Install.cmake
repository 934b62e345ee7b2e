# The installed game finds its content at ../share/games/shutterguard/content, so the whole prefix can be moved. It is
# kept apart from share/shutterguard/, which in ~/.local is the player's progress, deleted to start afresh.
install(TARGETS shutterguard DESTINATION bin)
install(DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content" DESTINATION share/games/shutterguard)

# The menu entry names the program by its whole path: a user's own bin folder is on PATH only from their next login.
# The prefix is the one given at install time, and the path is quoted as desktop entries want it, twice over.
install(CODE "set(entry_template \"${PROJECT_SOURCE_DIR}/packaging/shutterguard.desktop.in\")
    set(entry \"${PROJECT_BINARY_DIR}/shutterguard.desktop\")")
install(CODE [[
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\\\\\1" quoted "${CMAKE_INSTALL_PREFIX}/bin/shutterguard")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(exec "\"${quoted}\"")
    configure_file("${entry_template}" "${entry}" @ONLY)
    file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
]])

# The icon is cut from the logo's sheet, so it is drawn only once.
set(icon "${PROJECT_BINARY_DIR}/shutterguard.png")
set(logo_sheet "${PROJECT_SOURCE_DIR}/content/art/Kit/logo.svg")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_custom_command(
    OUTPUT "${icon}"
    COMMAND "${RSVG_CONVERT}" --page-width=256 --page-height=256 --left=-960 --top=-20
            "--output=${icon}" "${logo_sheet}"
    DEPENDS "${logo_sheet}"
    VERBATIM)
add_custom_target(icon DEPENDS "${icon}")
add_dependencies(shutterguard icon)
install(FILES "${icon}" DESTINATION share/icons/hicolor/256x256/apps)

# The licences of the fonts, of the sound font that plays the tunes, and of the libraries, as Debian ships them.
foreach(package
        fonts-mplus fonts-wqy-microhei fluidr3mono-gm-soundfont
        libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev libgles-dev libbox2d-dev libsqlite3-dev libzip-dev
        libgmp-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libfmt-dev libutfcpp-dev libglm-dev)
    file(REAL_PATH "/usr/share/doc/${package}/copyright" licence)
    if(EXISTS "${licence}")
        install(FILES "${licence}" DESTINATION share/doc/shutterguard/licences RENAME "${package}.txt")
    else()
        install(CODE "message(WARNING \"The licence of ${package} is not on this system, and was not installed.\")")
    endif()
endforeach()

# Several of those only refer to one of these.
foreach(text Apache-2.0 GPL-2 GPL-3 LGPL-3)
    install(FILES "/usr/share/common-licenses/${text}" DESTINATION share/doc/shutterguard/licences OPTIONAL)
endforeach()
