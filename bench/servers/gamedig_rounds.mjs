// Times ROUNDS rounds of gamedig querying the eight catalogue ports at once (as a refresh
// does); prints one sample in microseconds per line and "# online N of 8" for the last round.
// Usage: node gamedig_rounds.mjs NODE_MODULES_DIR ROUNDS
import { createRequire } from 'node:module'
import path from 'node:path'
import { pathToFileURL } from 'node:url'

const [modules, roundsText] = process.argv.slice(2)
const require = createRequire(path.join(modules, 'noop.js'))
const { GameDig } = await import(pathToFileURL(require.resolve('gamedig')).href)
const rounds = Number(roundsText)
const ports = [27015, 27016, 27017, 27018, 27019, 27020, 27021, 27022]

function queryOne (port) {
  return GameDig.query({
    type: 'counterstrike16',
    host: '127.0.0.1',
    address: '127.0.0.1',
    port,
    givenPortOnly: true,
    requestPlayers: false,
    requestRules: false,
    maxRetries: 1
  }).then(() => true, () => false)
}

let online = 0
for (let round = -3; round < rounds; round++) { // three warm-up rounds
  const start = process.hrtime.bigint()
  const results = await Promise.all(ports.map(queryOne))
  const us = Number((process.hrtime.bigint() - start) / 1000n)
  if (round >= 0) console.log(us)
  online = results.filter(Boolean).length
}
console.log(`# online ${online} of ${ports.length}`)
