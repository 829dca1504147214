#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping what is
# there. Installing needs root: an ordinary user's install goes through sudo.
# Every outcome is one line in Dutch, for the parent or teacher at the keyboard;
# apt's own output goes to a log file that the line names.
set -euo pipefail
need=("$@")
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
say() { echo "$*" >&2; }
why="KwispelBol heeft nog deze pakketten nodig om gebouwd te worden en te spelen: ${missing[*]}"
ask="vraag de beheerder van deze computer om in deze map 'su -c ./run' te doen (met het root-wachtwoord)"

asRoot=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    say "$why; sudo is er niet: $ask."
    exit 1
  fi
  # A password-less sudo needs no terminal and no prompt.
  if ! sudo -n true 2> /dev/null; then
    if ! [ -t 0 ]; then
      say "$why; sudo wil een wachtwoord en hier is geen terminal: start ./run in een terminal."
      exit 1
    fi
    say "$why; sudo vraagt daarvoor jouw wachtwoord."
    # sudo's own messages in English, so that they can be told apart below.
    err=$(mktemp)
    if ! LC_ALL=C sudo -p "[sudo] wachtwoord van %p: " -v 2> "$err"; then
      if grep -qi "incorrect password\|try again" "$err"; then
        say "Het wachtwoord was niet juist: doe ./run opnieuw en typ het wachtwoord van je eigen account."
      elif grep -qi "sudoers\|may not run sudo\|not allowed" "$err"; then
        say "Jij mag geen pakketten installeren (geen sudo): $ask."
      else
        say "sudo weigerde ($(tr '\n' ' ' < "$err")): $ask."
      fi
      rm -f "$err"
      exit 1
    fi
    rm -f "$err"
  else
    say "$why; ze worden nu geïnstalleerd."
  fi
  asRoot=(sudo)
else
  say "$why; ze worden nu geïnstalleerd."
fi

log=$(mktemp --suffix=.log "${TMPDIR:-/tmp}/kwispelbol-apt-XXXXXX")
apt=("${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=900)
# A busy package manager (an update running) is waited for; an update that
# fails still leaves the lists apt had.
"${apt[@]}" update >> "$log" 2>&1 || true
if ! "${apt[@]}" install --no-install-recommends "${missing[@]}" >> "$log" 2>&1; then
  if grep -q "Failed to fetch\|Unable to fetch\|Temporary failure resolving\|Could not resolve\|Could not connect" "$log"; then
    say "De pakketten konden niet worden gedownload: de eerste start heeft internet nodig; doe ./run opnieuw met internet (wat apt zei staat in $log)."
  else
    say "apt-get kon de pakketten niet installeren: wat apt zei staat in $log."
  fi
  exit 1
fi
rm -f "$log"
