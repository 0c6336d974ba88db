@echo off
rem Tidies the mailbox: removes duplicate mail, then the mail of every
rem sender listed in a file (one screen name a line).
rem   mail_tidier SENDERS_FILE
rem zhost must be on the PATH (or set ZHOST to its full path).
setlocal
if "%ZHOST%"=="" set ZHOST=zhost
if "%~1"=="" (
    echo usage: mail_tidier SENDERS_FILE 1>&2
    exit /b 2
)
if not exist "%~1" (
    echo mail_tidier: no such file: %~1 1>&2
    exit /b 2
)

set before=0
for /f "delims=" %%c in ('"%ZHOST%" mail-count') do set before=%%c
"%ZHOST%" mail-remove-duplicates 0
if errorlevel 3 goto no_answer
for /f "usebackq delims=" %%s in ("%~1") do (
    "%ZHOST%" mail-delete-from "%%s"
    if errorlevel 3 goto no_answer
)
set after=0
for /f "delims=" %%c in ('"%ZHOST%" mail-count') do set after=%%c
echo mail_tidier: %before% mail before, %after% after
exit /b 0

:no_answer
echo mail_tidier: the host did not answer 1>&2
exit /b 3
