# Makes the static site from the built module and the page's files (cmake -P; the variables
# come from src/web/CMakeLists.txt): the page, its script and style, the module, the
# window's two faces as WOFF2 with their licence, the icons, the web app manifest, the
# service worker that keeps every file for offline use, and the zip of it all.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts)
file(COPY ${PAGES} DESTINATION ${SITE})
# What the window's description gives the site, each part a file: the window's HTML, each
# control's places, the media condition of a viewport too small for it, its colour and the
# credits' size.
set(parts ${SITE}/../page-window)
file(REMOVE_RECURSE ${parts})
file(MAKE_DIRECTORY ${parts})
execute_process(COMMAND ${NODE} ${PAGE_WINDOW} ${parts} COMMAND_ERROR_IS_FATAL ANY)
foreach(part window.html places.css too-small cream credit-size)
    file(READ ${parts}/${part} contents)
    string(MAKE_C_IDENTIFIER ${part} name)
    set(part_${name} "${contents}")
endforeach()
# The window's colour, name and description, each set once (the description, CMake).
set(CREAM "${part_cream}")
configure_file(${PAGES_DIR}/style.css ${SITE}/style.css @ONLY)
# Each control's places, from the description.
set(places "${part_places_css}")
file(APPEND ${SITE}/style.css "\n/* Each control's places (written from the window's description). */\n${places}")
# The flowing layout's rules, under each condition that calls for it: in the page's sheet for
# a viewport where the designed window does not fit whole and for a touch screen; in a sheet
# of their own, which the page's script loads when it has found the page too small for the
# user's fonts (nested rules, under html.flowing), so that no first paint waits for that copy.
file(READ ${PAGES_DIR}/flowing.css flowing)
set(too_small "${part_too_small}")
file(APPEND ${SITE}/style.css "\n@media ${too_small}, (pointer: coarse) {\n${flowing}}\n")
file(WRITE ${SITE}/flowing.css "html.flowing {\n${flowing}}\n")
# The sheets as they are served (the page's is written into the page, whose every byte a
# phone's first paint waits for): without their comments, line ends and the spaces that
# separate nothing, which are the sources'. (No selector of theirs has a space after a colon,
# nor a value a space that matters beside a brace, semicolon, comma or ">".)
foreach(name style.css flowing.css)
    file(READ ${SITE}/${name} sheet)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" sheet "${sheet}")
    string(REGEX REPLACE "[ \t\n]+" " " sheet "${sheet}")
    string(REGEX REPLACE " ?([{};,>]) ?" "\\1" sheet "${sheet}")
    string(REGEX REPLACE ": " ":" sheet "${sheet}")
    string(REPLACE ";}" "}" sheet "${sheet}")
    string(STRIP "${sheet}" sheet)
    file(WRITE ${SITE}/${name} "${sheet}\n")
endforeach()
file(COPY ${CORE} DESTINATION ${SITE})
# The page, with the window's controls written in from the description, and its style sheet:
# nothing is fetched before the first paint. The page's own policy allows that one inline
# sheet by its hash; the sheet stays a file for a host whose policy refuses the copy.
set(window "${part_window_html}")
file(READ ${PAGES_DIR}/index.html page)
set(KVINTRA_WINDOW "${window}")
file(READ ${SITE}/style.css STYLE)
execute_process(COMMAND ${PYTHON} ${CSP_HASH} ${SITE}/style.css OUTPUT_VARIABLE STYLE_HASH
                COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(CORE_FILE ${CORE} NAME)
string(CONFIGURE "${page}" page @ONLY)
# Without the source's comments, which are for whoever reads it, not for a browser.
string(REGEX REPLACE "<!--([^-]|-[^-])*-->\n?" "" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

# Wine's metric-compatible Tahoma and MS Sans Serif (Debian's fonts-wine, LGPL-2.1+), cut to
# what can be shown: printable ASCII, Latin-1 (whatever a user types in a field is still
# drawn in the designed face), the Arabic decimal separator of the figures, and every
# character of the page. MS Sans Serif has no outlines, only images, which browsers drop:
# it is given outlines drawn from its 13-pixel images first (the credits are drawn at 13).
set(credit_size "${part_credit_size}")
execute_process(COMMAND ${PYTHON} ${BITMAP_OUTLINES} ${WINE_FONTS}/ms_sans_serif.ttf ${credit_size}
                        ${SITE}/fonts/ms_sans_serif.ttf COMMAND_ERROR_IS_FATAL ANY)
foreach(face tahoma ms_sans_serif)
    set(source ${WINE_FONTS}/${face}.ttf)
    if(EXISTS ${SITE}/fonts/${face}.ttf)
        set(source ${SITE}/fonts/${face}.ttf)
    endif()
    execute_process(COMMAND ${PYFTSUBSET} ${source} --unicodes=U+0020-007E,U+00A0-00FF,U+066B
                            --text-file=${SITE}/index.html --flavor=woff2
                            --output-file=${SITE}/fonts/${face}.woff2
                    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${SITE}/fonts/${face}.ttf)
endforeach()
file(READ /usr/share/common-licenses/LGPL-2.1 lgpl)
file(WRITE ${SITE}/fonts/LICENSE.txt
     "tahoma.woff2 and ms_sans_serif.woff2 are Wine's Tahoma and MS Sans Serif, from Debian's\n"
     "fonts-wine package, cut to the characters Kvintra shows and converted to WOFF2 (MS Sans\n"
     "Serif with outlines drawn from its 13-pixel bitmaps).\n"
     "Copyright (c) the Wine project authors (https://www.winehq.org). They are free software\n"
     "under the GNU Lesser General Public License, version 2.1 or (at your option) any later\n"
     "version:\n\n${lgpl}")

# The manifest's icons, and the one iOS puts on the home screen (it reads no manifest icons).
foreach(size 192 512)
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${ICON}
                            -o ${SITE}/icon-${size}.png COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${RSVG_CONVERT} -w 180 -h 180 ${ICON} -o ${SITE}/apple-touch-icon.png
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PAGES_DIR}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

# The service worker keeps every file under a name made from their contents, so that a new
# build replaces the old files at once and an unchanged one keeps them.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(contents "")
set(SITE_FILES "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND contents "${name} ${hash}\n")
    if(NOT name STREQUAL "fonts/LICENSE.txt")
        string(APPEND SITE_FILES "    './${name}',\n")
    endif()
endforeach()
string(SHA256 SITE_HASH "${contents}")
string(SUBSTRING ${SITE_HASH} 0 16 SITE_HASH)
configure_file(${PAGES_DIR}/sw.js.in ${SITE}/sw.js @ONLY)

file(GLOB_RECURSE files ${SITE}/*)
execute_process(COMMAND ${PYTHON} ${REPRODUCIBLE_ZIP} ${ZIP} ${SITE} ${files}
                COMMAND_ERROR_IS_FATAL ANY)
