# Makes a page of the pilot's zip from a document of docs/: cmake -DCMARK=... -DSOURCE=docs/NAME.md
# -DOUTPUT=FOLDER/NAME.html -DTITLE=... -DPAGES=NAME,... -DPACKAGE=PATH -P guide_page.cmake
#
# The page stands in the zip with the other PAGES beside it and the folder package/ at PACKAGE. Its headings get
# the ids that a Markdown viewer gives them, so that links to sections work. Each link leads to what the zip
# carries: another page, a file of package/, or a picture of docs/, which is copied beside the page. A link to
# anything else of the repository becomes plain text, and a link to nothing stops the build.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMARK} --unsafe --validate-utf8 --extension table ${SOURCE}
  OUTPUT_VARIABLE html
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CMARK} could not convert ${SOURCE}")
endif()

get_filename_component(docs ${SOURCE} DIRECTORY)
get_filename_component(root ${docs} DIRECTORY)
get_filename_component(destination ${OUTPUT} DIRECTORY)
string(REPLACE "," ";" pages "${PAGES}")

# A heading's id as a Markdown viewer makes it: its text in lower case, without punctuation, dashes for spaces.
set(ids "")
set(title "")
while(html MATCHES "<h([1-6])>([^\n]*)</h[1-6]>")
  set(heading "${CMAKE_MATCH_0}")
  set(level ${CMAKE_MATCH_1})
  set(inner "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "<[^>]*>" "" text "${inner}")
  string(REGEX REPLACE "&[a-z]+;|&#[0-9]+;" "" id "${text}")
  string(TOLOWER "${id}" id)
  string(REGEX REPLACE "[^a-z0-9 _-]" "" id "${id}")
  string(REPLACE " " "-" id "${id}")
  set(unique ${id})
  set(n 0)
  while(unique IN_LIST ids)
    math(EXPR n "${n} + 1")
    set(unique ${id}-${n})
  endwhile()
  list(APPEND ids ${unique})
  if(title STREQUAL "" AND level EQUAL 1)
    set(title "${text}")
  endif()
  string(FIND "${html}" "${heading}" at)
  string(LENGTH "${heading}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${html}" 0 ${at} before)
  string(SUBSTRING "${html}" ${after} -1 rest)
  set(html "${before}<h${level} id=\"${unique}\">${inner}</h${level}>${rest}")
endwhile()

# Sets WHERE to where a link to TARGET leads in the zip, or to nothing where it is to be plain text.
function(place target kind)
  string(FIND "${target}" "#" hash)
  if(hash EQUAL -1)
    set(path "${target}")
    set(fragment "")
  else()
    string(SUBSTRING "${target}" 0 ${hash} path)
    string(SUBSTRING "${target}" ${hash} -1 fragment)
  endif()
  if(path STREQUAL "")
    set(where "${target}" PARENT_SCOPE)
    return()
  endif()
  if(path MATCHES "^[a-z]+:")
    set(where "" PARENT_SCOPE)
    return()
  endif()
  get_filename_component(file "${docs}/${path}" ABSOLUTE)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${SOURCE} has a ${kind} to ${target}, which does not exist")
  endif()
  get_filename_component(name "${file}" NAME_WE)
  get_filename_component(folder "${file}" DIRECTORY)
  string(FIND "${file}/" "${root}/package/" in_package)
  string(FIND "${file}/" "${docs}/" in_docs)
  if(IS_DIRECTORY "${file}")
    set(where "" PARENT_SCOPE)
  elseif(folder STREQUAL "${docs}" AND file MATCHES "\\.md$" AND name IN_LIST pages)
    set(where "${name}.html${fragment}" PARENT_SCOPE)
  elseif(in_package EQUAL 0)
    file(RELATIVE_PATH inside "${root}/package" "${file}")
    set(where "${PACKAGE}/${inside}${fragment}" PARENT_SCOPE)
  elseif(in_docs EQUAL 0 AND NOT file MATCHES "\\.md$")
    file(RELATIVE_PATH inside "${docs}" "${file}")
    configure_file("${file}" "${destination}/${inside}" COPYONLY)
    set(where "${inside}${fragment}" PARENT_SCOPE)
  else()
    set(where "" PARENT_SCOPE)
  endif()
endfunction()

# Goes through the links and pictures in order.
set(done "")
while(html MATCHES "<(a href|img src)=\"([^\"]*)\"")
  set(found "${CMAKE_MATCH_0}")
  set(target "${CMAKE_MATCH_2}")
  string(FIND "${html}" "${found}" at)
  string(LENGTH "${found}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${html}" 0 ${at} before)
  string(SUBSTRING "${html}" ${after} -1 html)
  string(APPEND done "${before}")
  if(CMAKE_MATCH_1 STREQUAL "img src")
    place("${target}" picture)
    if(where STREQUAL "")
      message(FATAL_ERROR "${SOURCE} shows ${target}, which the zip does not carry")
    endif()
    string(APPEND done "<img src=\"${where}\"")
  else()
    place("${target}" link)
    if(where STREQUAL "")
      # Plain text: the link's own words stay, without the tags around them.
      string(FIND "${html}" ">" start)
      string(FIND "${html}" "</a>" end)
      math(EXPR start "${start} + 1")
      math(EXPR count "${end} - ${start}")
      string(SUBSTRING "${html}" ${start} ${count} words)
      math(EXPR end "${end} + 4")
      string(SUBSTRING "${html}" ${end} -1 html)
      string(APPEND done "${words}")
    else()
      string(APPEND done "<a href=\"${where}\"")
    endif()
  endif()
endwhile()
string(APPEND done "${html}")

file(
  WRITE ${OUTPUT}
  "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title} · ${TITLE}</title>
<style>
body { margin: 0; background: #fff; color: #1a1a1a; font: 16px/1.5 \"Segoe UI\", Tahoma, Arial, sans-serif; }
main { max-width: 60em; margin: 0 auto; padding: 1em 2em 4em; }
h1, h2, h3 { line-height: 1.25; color: #123; }
h2 { margin-top: 2em; padding-bottom: 0.2em; border-bottom: 1px solid #ccc; }
h3 { margin-top: 1.6em; }
a { color: #0b5cad; }
table { margin: 1em 0; border-collapse: collapse; }
th, td { padding: 0.3em 0.6em; border: 1px solid #999; text-align: left; vertical-align: top; }
th { background: #e8ecf0; }
tr:nth-child(even) td { background: #f7f8fa; }
code, pre { font-family: Consolas, \"Courier New\", monospace; font-size: 0.92em; }
code { padding: 0 0.15em; background: #f0f1f3; border-radius: 3px; }
td code { background: none; }
pre { padding: 0.6em 1em; overflow-x: auto; background: #f0f1f3; border: 1px solid #ddd; }
pre code { padding: 0; }
img { max-width: 100%; height: auto; border: 1px solid #bbb; }
footer { margin-top: 3em; color: #666; font-size: 0.9em; }
</style>
</head>
<body>
<main>
${done}<footer>${TITLE}</footer>
</main>
</body>
</html>
")
