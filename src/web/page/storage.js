// The page's localStorage as the module asks for it (src/web/best_games_storage.cpp): a storage
// the browser refuses, or one that is full, is an answer too, never a failure of the game.

const reason = (error) => (error && error.name) || String(error);

// "1" and the text, "0" for none, "!" and why the storage refuses.
export function storageGet(key) {
  try {
    const text = window.localStorage.getItem(key);
    return text === null ? '0' : `1${text}`;
  } catch (error) {
    return `!${reason(error)}`;
  }
}

// "" once written, else why not.
export function storageSet(key, text) {
  try {
    window.localStorage.setItem(key, text);
    return '';
  } catch (error) {
    return reason(error) || 'Error';
  }
}
