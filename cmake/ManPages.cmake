# Writes the manual pages of the programs from their own --help texts, so that the pages never
# drift from the programs: sicom-ms(1), sicom-ms-cli(1) and one page per command of sicom-ms-cli,
# sicom-ms-cli-<command>(1), gzip-compressed (without timestamps) as Debian installs them.
# Run in script mode:
#   cmake -DCLI=<sicom-ms-cli> -DGUI=<sicom-ms> -DOUT=<folder> -DVERSION=<x.y.z.w> -P ManPages.cmake

foreach(var CLI GUI OUT VERSION)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "ManPages.cmake: ${var} not set")
    endif()
endforeach()
find_program(GZIP gzip REQUIRED)

# The output of "<program> <args...> --help" (standard output only); a failure stops the build.
function(help_text result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ARGN} --help
        OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR text STREQUAL "")
        message(FATAL_ERROR "\"${ARGN} --help\" failed (${status})")
    endif()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# A text as roff: backslashes and hyphens escaped, no line starting with a control character.
function(roff result text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Writes OUT/<name>.1.gz: the summary as the whatis entry, the help text preformatted.
function(write_page name summary help see_also)
    string(TOUPPER "${name}" title)
    roff(summary_roff "${summary}")
    string(STRIP "${help}" help)
    roff(help_roff "${help}")
    string(REPLACE "-" "\\-" name_roff "${name}")
    set(page "'\\\" -*- coding: UTF-8 -*-\n")
    string(APPEND page ".TH ${title} 1 \"\" \"sicom-ms ${VERSION}\" \"SICOM-MS\"\n"
        ".SH NOME\n${name_roff} \\- ${summary_roff}\n"
        ".SH DESCRIÇÃO\n.nf\n${help_roff}\n.fi\n")
    if(see_also)
        string(APPEND page ".SH VEJA TAMBÉM\n${see_also}\n")
    endif()
    file(WRITE "${OUT}/${name}.1" "${page}")
    file(REMOVE "${OUT}/${name}.1.gz")
    execute_process(COMMAND ${GZIP} -9n "${OUT}/${name}.1" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip of ${name}.1 failed")
    endif()
endfunction()

file(MAKE_DIRECTORY "${OUT}")

help_text(gui_help "${GUI}")
write_page(sicom-ms "programa de prestação de contas ao TCE/MS (SICOM)" "${gui_help}"
    ".BR sicom\\-ms\\-cli (1)")

# The commands are the lines of the "Comandos:" block of the program's help:
# two blanks, the command's name, its summary.
help_text(cli_help "${CLI}")
string(REGEX MATCH "Comandos:\n(  [^\n]+\n)+" block "${cli_help}")
string(REGEX MATCHALL "  [a-z]+ +[^\n]+" lines "${block}")
if(NOT lines)
    message(FATAL_ERROR "no command found in the help of ${CLI}")
endif()
set(see_commands "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^  ([a-z]+) +(.*)$" "\\1" command "${line}")
    string(REGEX REPLACE "^  ([a-z]+) +(.*)$" "\\2" summary "${line}")
    string(REGEX REPLACE " *\\([a-z]+ --help[^)]*\\)$" "" summary "${summary}")
    help_text(command_help "${CLI}" ${command})
    write_page(sicom-ms-cli-${command} "${summary}" "${command_help}" ".BR sicom\\-ms\\-cli (1)")
    string(APPEND see_commands ".BR sicom\\-ms\\-cli\\-${command} (1),\n")
endforeach()
write_page(sicom-ms-cli "programa de linha de comando do SICOM-MS" "${cli_help}"
    "${see_commands}.BR sicom\\-ms (1)")
