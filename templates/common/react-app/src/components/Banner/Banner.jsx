// The app's banner picture on its card.
export default function Banner({ alt }) {
  return (
    <header className="banner">
      <img src="./banner.png" height="40" width="160" alt={alt} />
    </header>
  );
}
